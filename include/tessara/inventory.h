#pragma once

// Advanced inventory: the warehouse screens' edits of sales and purchase orders. Narrow text is in the system code
// page.
//
// A screen locks an order, changes its lines, saves it and releases it (tessara/company_controls.h). Results of 0 are
// success and 1 failure unless a comment says otherwise; none of these catches what the host throws.

#include "platform/host/ListsLib/CAccnt.h"
#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/windows/Types.h"
#include "tessara/export.h"

#include <cstdint>
#include <vector>

// Opens the transaction, if it is not open already, and keeps it open and write-locked.
TESSARA_EXPORT int AcquireTransactionLock(ULONG recNum, TViewType type);
// Asks the company; the transaction is not kept.
TESSARA_EXPORT bool IsTransactionValid(ULONG recNum, TViewType type);
// Saves a transaction that is kept locked, and keeps the lock.
TESSARA_EXPORT int SaveTransaction(ULONG recNum, TViewType type);

// Each takes the line by its id; a site or bin that does not exist, or that the line refuses, is left out silently.
TESSARA_EXPORT int UpdateBin(ULONG recNum, ULONG lineId, TViewType type, ULONG binRecNum);
// The order must be locked. When its own site differs it is moved there and saved first: -1 when its lock cannot be
// taken back after that.
TESSARA_EXPORT int UpdatePurchaseOrderTransaction(ULONG recNum, ULONG lineId, ULONG siteRecNum, ULONG binRecNum);
// The order must be locked.
TESSARA_EXPORT int UpdateSalesOrderTransaction(ULONG recNum, ULONG lineId, ULONG siteRecNum, ULONG binRecNum);
// Adds the numbers after those of the line. 2 when the line refuses them; after 1 or 2 the order is released, with
// whatever edits it had. A null text does nothing and gives 0.
TESSARA_EXPORT int UpdateSalesOrderSerialNumbers(ULONG recNum, ULONG lineId, const char* numbers);
// Adds the text to the order's notes, on a line of its own. A null text does nothing and gives 0.
TESSARA_EXPORT int UpdateSalesOrderTransactionNotes(ULONG recNum, const char* note);
// 1 when a line of the locked transaction fails the check of its serial or lot numbers, else 0. `findings`, when
// given, receives a BSTR that the caller frees: "!<line id>~<message>-<message>" for each such line.
TESSARA_EXPORT int ValidateTransaction(ULONG recNum, TViewType type, BSTR* findings);

// Open the sales or purchase order in the host: 1 once the command has run, whatever it answered; 0 for record 0.
TESSARA_EXPORT int ShowTransaction(ULONG salesOrder);
TESSARA_EXPORT int ShowTransaction_PO(ULONG purchaseOrder);
// The user's rights; with `showMessage` the host tells the user of a refusal.
TESSARA_EXPORT bool CanUserCreateBill(bool showMessage);
TESSARA_EXPORT bool CanUserCreateItemReceipt(bool showMessage);
TESSARA_EXPORT bool HasItemListPrintPermission(bool showMessage);
// The host's one-time message of that id, with the text (may be null) in its blank; the host's answer.
TESSARA_EXPORT int ShowOTMMsg(WORD id, const char* text);
// `url` receives the warehouse service's address from the managed layer, as a BSTR that the caller frees.
TESSARA_EXPORT void GetWareHouseURL(BSTR* url);
// Hands the task ids of the order being worked on to the warehouse screens.
TESSARA_EXPORT void SetOrderTxnTaskIDs(std::int32_t first, std::int32_t second);
// The company's identifier for the pick-and-receive service, as a BSTR that the caller frees: the company file's
// identifier, or its realm id when the company preference says so. A realm id that cannot be read is logged and
// leaves `id` as it was.
TESSARA_EXPORT void GetPRCCompanyGUID(BSTR* id);

// Fulfilment. Texts are LocalAlloc blocks that the caller frees with LocalFree.

// The sites as JSON, {"InventorySiteList":[{"SiteID","SiteName","IsActive"...}]}; 1 adds the bins with their parents.
TESSARA_EXPORT char* GetInventorySiteList(int includeSubSites);

// The fulfilment window's sales orders, {"SalesOrderList":[...]}, from the worksheet rebuilt anew; `scope` is the
// window's (-1 for every order), the second number is not used. The empty text when the worksheet has no list.
TESSARA_EXPORT char* RefreshSalesOrdersList(int scope, int unused);
// Drops the worksheet and its data source; the next listing makes them again.
TESSARA_EXPORT void CleanupSOFWDataModel();

// One order's lines, {"ItemsList":[...]}, each with its quantities in its own unit, its fulfilment state and the
// item's stock per site and bin; the empty text when the worksheet does not hold the order. With `regenerate` 1 the
// worksheet is rebuilt first.
TESSARA_EXPORT char* GetItemsFromSalesorder(const int recNum, int regenerate);
// {"ItemsRecNumList":[{"SoLineItemTargetID"}...]}: the order's line ids, from the stored order when the worksheet
// does not hold it; the empty text when the worksheet has no list.
TESSARA_EXPORT char* GetItemsRecnumListFromSalesorder(const int recNum, int regenerate);

// The history of an order's warehouse tasks, {"PickReceiveList":[...]}: kind 1 the pick tasks of a sales order, 2 the
// receive tasks of a purchase order. The empty text for another kind, when the tasks cannot be read or there are none.
TESSARA_EXPORT char* GetPickReceiveActivityLog(int recNum, int kind);
// The user's name; the empty text when the id names nobody.
TESSARA_EXPORT char* GetUserNameForID(unsigned short userId);

// The item list of a site, {"SiteID","SiteName","Items":[[row, ...], ...]}: for each item an array of its rows, one a
// bin when several sites and bins are in use, "" for an item that yields none (the host's one-time message 2629 tells
// the user, once a call).

// The items the user finds in the host's dialog, at most `maxItems` of those that yield rows (the flag is set when
// more were chosen); null when the user cancels.
TESSARA_EXPORT char* InvokeFindAndSelectWindow(int site, int maxItems, bool* limitReached);
// The rows, with unit, barcode and stock, of the entries [{"ItemRecNum","BinId"}...] (BinId -1 for every bin);
// null for a null or unreadable text. An entry without a usable number is left out.
TESSARA_EXPORT char* RefreshItemList(char* json, int site);

// Containers, tasks and shipping records of an order.

// {"ContainerList":[...]}; the empty text when the containers cannot be read.
TESSARA_EXPORT char* GetContainersDataForSalesOrder(int salesOrder);
// Stores each container of the JSON text (an array or object of containers), in order, and stops at the first that
// is malformed or has a text longer than its field. True only when every container was read and stored.
TESSARA_EXPORT bool SaveContainerInfoToDB(char* json);
// Task types 1 and 5 are picks, 2 receipts and 4 packs; any other stores nothing. A quantity that does not fit its
// field (1e14 or more) stores nothing either; a longer picker name (255) or notes (2,047) are cut short.
TESSARA_EXPORT bool SaveTaskDataToDB(int taskType, int taskId, int order, int targetId, short status,
                                     double quantityPicked, double quantityToPick, const char* pickerName,
                                     const char* notes, int site);
// {"ShippingInfo":[...]}, with each record's packages.
TESSARA_EXPORT char* GetShippingInfoList(int salesOrder);
// The next read of shipping records starts afresh.
TESSARA_EXPORT void ClearShippingInfoCache();

// Shipping. A sales order that cannot be opened is not launched; the launch goes to the host as a command.

// With the order's containers as the window gives them (null for none) and the usage event of the launch.
TESSARA_EXPORT void InvokeShippingManager(const char* carrier, int salesOrder, int site, const char* containerJson);
TESSARA_EXPORT void InvokeShippingMgrAuctane(int salesOrder, char* containerJson);
// Saves the shipment that the shipping product reports, an argument text (recNum=...&PackageCount=2&tracking1=...),
// as one shipping record with a line a package, up to 1,000 packages; texts longer than their fields are cut short.
// Nothing is saved without a sales order, or when something fails on the way.
TESSARA_EXPORT void WriteToDBSOFW(char* argumentText);
// False when the order cannot be opened or its address is blank.
TESSARA_EXPORT bool PrintShippingLabel(int salesOrder);

// The shipping product's own calls, passed through with their results; -1 when something throws.
TESSARA_EXPORT int LoadShipRushBridge(char* configuration);
TESSARA_EXPORT int UnloadShipRushBridge();
TESSARA_EXPORT int ExecuteShipRushMethodBridge(char* method);
TESSARA_EXPORT int GetShipRushPropertyBridge(char* name, char* value, int size);
TESSARA_EXPORT int SetShipRushPropertyBridge(char* name, char* value);
TESSARA_EXPORT int SetShipRushParamBridge(unsigned int parameter, char* value);
TESSARA_EXPORT int IsShipRushConfiguredBridge(unsigned int first, unsigned int second);
TESSARA_EXPORT int GetLastShipRushErrorBridge(char* error, int size);
TESSARA_EXPORT int SetRaiseExceptionsBridge(unsigned int raise);
TESSARA_EXPORT void ShowUnableToConnectMessageBridge();
// 1 unless the system's mail client is missing or not set up; 0 too when asking throws.
TESSARA_EXPORT int isOutlookAvailableAndConfigured();

// The host's own forms, for the fulfilment windows.

// Opens the quantity-on-hand adjustment for the site with the window's parameters (null for none).
TESSARA_EXPORT void InvokeAdjQOHWindow(int site, const char* params);
// Turns the sales order into an invoice on the form in front; false without a form in front, for an order that
// cannot be opened, or when the host refuses.
TESSARA_EXPORT bool CreateInvoiceForSO(int salesOrder);
// The shipping manager's first-use screen, on the page for the owner of the company file or the one for everyone
// else. The screen's answer; false when it could not be opened.
TESSARA_EXPORT bool LaunchShippingManagerFTUWindow(HWND parent);

// Landed cost. The landed-cost window fills its lists with these; each answers a JSON text in a LocalAlloc block that
// the caller frees with LocalFree, in which every value is a string and an empty list is "". None lets a failure out.

// {"accountList":[{"rowData","parentRecNum" (of a sub-account),"Value","Type"}...]} of the account types that the
// request {"accountTypes":["2",...]} names; {"accountList":{"Error":"-1"}} when none matched or the user may not see
// accounts. The empty text, with a warning logged, when the request names no types or cannot be read.
TESSARA_EXPORT char* GetAccountsAsJson(char* request);
// {"bills":[...]} of shipping (1) or inventory (2) bills dated from and to (null: the earliest, today), of one vendor
// or every one (-1), unpaid (0), paid (1) or either (any other). The empty text when none was read.
TESSARA_EXPORT char* GetBillTransactionsAsJson(int targetType, const char* from, const char* to, int vendor, int paid);
// {"billItems":[...]}: an inventory bill's (2) inventory lines, read from the bill, or the charge lines of a shipping
// bill (any other) as the last read of shipping bills found them.
TESSARA_EXPORT char* GetBillItemsInBillAsJSON(unsigned int bill, int targetType);
// {"ShippingItemsList":[...]}: the items that may carry landed cost, the first 2,000 of them.
TESSARA_EXPORT char* GetLandedCostItemsAsJSON();
// The same list, of every such item whose purchases post to the account; `count` receives how many there are.
TESSARA_EXPORT char* GetMappedExpenseItemsToAccount(int account, int* count);
// {"VendorList":[{"value","label"}...]}: the active vendors, when the user may see them.
TESSARA_EXPORT char* GetVendorList();
// {"version_info":{"major_version","minor_version","release_level","release_version"}}.
TESSARA_EXPORT char* GetMorvVersionAsJSON();

// The landed-cost account and the items it is given to. An account that can carry landed cost is an active one of
// type 2 or 11.

// Makes the account and makes it the company's landed-cost account: 1 when both were done, 0 when an account of that
// name exists (nothing is written), -1 otherwise. The description may be null; its first 200 characters are kept.
TESSARA_EXPORT int CreateLandedCostAccount(const char* name, int type, const wchar_t* description);
// Whether the preference was written; the number is not checked.
TESSARA_EXPORT bool SaveAccountToPrefAsPreferredLandedCost(int account);
// -1 when none is set, 0 when what is stored is not a number.
TESSARA_EXPORT int getPreferredLandedCostAccountRecNum();
// True, with a copy of the account when one is given, when the landed-cost account can carry landed cost.
TESSARA_EXPORT bool GetLandedCostAccountConfigured(CAccnt* account);
TESSARA_EXPORT bool IsLandedCostAccountConfigured();
// The configured account's name, or null.
TESSARA_EXPORT char* GetLandedCostAccountName();
// The configured account's type, 2 when there is none.
TESSARA_EXPORT int GetLandedCostAccountType();
// Has each item of {"itemRecNums":["12",...]} post its purchases to the landed-cost account. True only when every
// item was written; an item locked by another user is skipped, and the rest are still tried.
TESSARA_EXPORT bool UpdateItemDetails(char* json);
// Reprices the items of [{"recNum":"12","SellingPrice":"19.5"}...] in turn: 1 when all were repriced, 0 when none was,
// -1 when some were not, or when an entry that could not be read ended the batch after a success.
TESSARA_EXPORT int BatchUpdateItemsPrice(const char* json);

// Alternate vendors of an item, for the purchase-order window. Texts are JSON in LocalAlloc blocks that the caller
// frees with LocalFree; every value is a string and an empty list is "".

// {"vendorDatafromEdlist":[{"vendRecNum","vendorName","lastQty","lastCost","lastDate"}...]}: the active vendors, the
// last three only for a vendor who sold the item on a bill or item receipt in the last 366 days (the last such line).
// The empty text when the list cannot be made.
TESSARA_EXPORT char* GetActiveVendorList(ULONG item);
// {"vendorDatafromDB":[...]}: the vendor-item relations that the company keeps for the item.
TESSARA_EXPORT char* GetVendorListForItemFromDB(ULONG item);
// Stores each relation of the JSON text ({"ItemRecNum","VendRecNum","NameTypeID","NameKind"}, as an array or an
// object's members): a stored one takes the new kind, a new one is added. True only when every one was saved; an
// entry that cannot be read ends the save, keeping those saved before it.
TESSARA_EXPORT bool SaveDataToDB(const char* json);
// Opens the window in which the user picks a vendor; the arguments after the parent are the window's.
TESSARA_EXPORT void LaunchAlternateVendorSelectionWindow(HWND parent, int first, const char* second, const char* third,
                                                         int fourth);
TESSARA_EXPORT void TrackAlternateVendorRelatedActivities(const char* parameters);

// The landed-cost workflow, started from the host's menu or from a bill form's button, and what the calculation
// window asks of the bridge while it is open.

// Checks the bill form, runs the calculation window to its end and hands the calculation that the user applied to the
// bill form ("morvw:bill" with the argument "BillParams"). A launch from a bill form holds the bill's edit lock while
// the window is open, and gives it up when nothing reaches the form.
TESSARA_EXPORT void LaunchLandedCostWorkFlow(bool launchedFromMenu);
// Whether the window should start from the bill in front: not after a launch from the menu.
TESSARA_EXPORT bool IsPopulateInventoryBill();
// The bill in front; 0 after a launch from the menu, -1 when there is no bill form.
TESSARA_EXPORT int GetCurrentLCBillId();
// {"lockedInfo":{"lockedStatus","lockedUser"}}: 1 and "" when the bill is now held, the host's status and the holder
// when another user has it, 5 when it cannot be opened. A LocalAlloc block that the caller frees with LocalFree.
TESSARA_EXPORT char* AcquireLandedCostLock(unsigned int bill);
// 0 released, 1 when the bill was not held.
TESSARA_EXPORT int ReleaseLockAndRemoveFromCache(unsigned int bill);
// Gives up the edit lock of the bill in front: 1 when it held one, else 0.
TESSARA_EXPORT int ReleaseLandedCostLock();
TESSARA_EXPORT void SetAppliedLandedCost(bool applied);
TESSARA_EXPORT bool IsAppliedLandedCost();
// The calculation to apply, kept until it is applied; a null text is ignored.
TESSARA_EXPORT void SetUpdatedlandedCostJSON(const char* json);
// A LocalAlloc copy, empty when there is none.
TESSARA_EXPORT char* GetUpdatedlandedCostJSON();
// Whether the bill is in the closed books, as the launch found it.
TESSARA_EXPORT bool IsCAPBill(unsigned int bill);
// The bill form's buttons: take the landed cost off the bill in front, or print it without.
TESSARA_EXPORT void HandleLandedCostUnApplyBtn();
TESSARA_EXPORT void HandlePrintWithoutLandedCost();
TESSARA_EXPORT void TrackLandedCostRelatedActivities(const char* event);
// The home currency's code in a 17-byte LocalAlloc block, empty without one.
TESSARA_EXPORT char* GetHomeCurrency();
TESSARA_EXPORT bool IsMultiCurrencyEnabled();
// Sets `result` to the main window's extent plus 2 when both its extent and its far edge fall short of `requested`.
TESSARA_EXPORT void GetWindowSize(unsigned int* requested, unsigned int* result, bool vertical);
// The program's folder, as a LocalAlloc text.
TESSARA_EXPORT char* GetNativeBridgeDllPath();

// The warehouse screens' pickers, bins, task ids and switches. Texts are LocalAlloc blocks that the caller frees with
// LocalFree. None of these catches what the host throws.

// Sets up the vendor type "Warehouse User", which marks a vendor as a picker: 1 when it was stored; 0 when it exists
// already, when the vendor-type list is locked by another user, or when it could not be stored.
TESSARA_EXPORT int AddVendorTypeForWarehouseManagement();
// Deletes it: 1 once the vendor-type list was locked, whether or not the type was there; 0 when the lock was refused.
TESSARA_EXPORT int RemoveVendorTypeForWarehouseManagement();
// {"PickerList":[{"RecNum","IsInActive","Name","Type"}...]} of the vendors that are pickers, hidden ones included;
// the list is "" when there are none or the user may not see the vendors.
TESSARA_EXPORT char* GetPickerList();
// 1 after a bin or a picker changed, until the flag is reset.
TESSARA_EXPORT int DoesBinListNeedUpdate();
TESSARA_EXPORT int DoesPickerListNeedUpdate();
// When that happened, in the managed layer's UTC form; empty when it never did.
TESSARA_EXPORT char* GetBinsUpdatedTimestamp();
TESSARA_EXPORT char* GetPickerUpdatedTimestamp();
TESSARA_EXPORT void ResetBinsUpdateFlag();
TESSARA_EXPORT void ResetPickerUpdateFlag();
// The next id of the company's pick (1), cycle-count (3) or pack (4, 5) lists, in decimal: "1" the first time. A
// cycle-count id after 9999 is "0"; the others go on. Two callers at once may be given the same id. Another task type
// is given the empty text, and no counter changes.
TESSARA_EXPORT char* GetAutoGeneratedTaskListID(int taskType);
TESSARA_EXPORT int IsAnyDevicePairedForAdvancedPickReceive();
// The company's switches, 1 or 0; 0 while no company is open.
TESSARA_EXPORT int GetSerialNumberTracking();
TESSARA_EXPORT int IsSerialNumberTrackingEnabled();
TESSARA_EXPORT int IsBinEnabled();
TESSARA_EXPORT int IsMultiSiteEnabled();
TESSARA_EXPORT int IsSerialNumberPurchasesEnabled();
TESSARA_EXPORT int IsSerialNumberSalesEnabled();
TESSARA_EXPORT int IsUOMEnabled();

// Receiving purchase orders into inventory, for the warehouse's purchase-order screens. The lists are the host's own
// JSON texts, in LocalAlloc blocks that the caller frees with LocalFree.

TESSARA_EXPORT char* RefreshPurchaseOrdersList();
TESSARA_EXPORT char* GetItemsFromPurchaseorder(int recNum);
TESSARA_EXPORT char* GetItemsRecNumFromPurchaseorder(int recNum);
TESSARA_EXPORT char* GetPreferredBinForItemsInPO(int recNum);

// What ReceiveItemsIntoInventory writes to `status`. It leaves the status as it was when the receipt or bill cannot be
// made, when the host refuses the order's vendor for another reason, and when the request cannot be read.
inline constexpr int kReceiveOrderNotOpened = 0;
inline constexpr int kReceiveVendorRefused = 1;
inline constexpr int kReceiveSerialNumberFaults = 3;
inline constexpr int kReceiveNotSaved = 4;
inline constexpr int kReceiveSaved = 8;

// Makes a new item receipt (`bill` 0) or bill of the purchase order's lines that the request names
// ({"<line id>":{"Qty":"2","Bin":7,"SerialNum":"A1,A2"},...}), with the quantity received (in the line's unit), the
// bin and the serial or lot numbers of each, and saves it; the other lines, and those received as zero, are left out.
// 1 when it was saved, with its record number in `newRecNum`, else 0 with -1 there. A purchase order of 0 or below
// touches no output. With `skipChecks` 0 each line's serial or lot numbers are checked first: when any fails, nothing
// is saved and `faultList` receives a BSTR that the caller frees, "!<line id>~<message>-<message>" for each such line,
// the last line first.
TESSARA_EXPORT int ReceiveItemsIntoInventory(int bill, int purchaseOrder, int& newRecNum, char* request, int skipChecks,
                                             wchar_t*& faultList, int& status);

// Fulfilment printing and the advanced-inventory windows.

// Prints the receive lists of the purchase orders "12,15,40" through the form in front, when the user may; empty
// pieces are skipped and a piece that is no number is order 0. Always 0.
TESSARA_EXPORT int BatchPrintPOForReceiveList(char* purchaseOrders);
// The same, for the caller's record numbers.
TESSARA_EXPORT void PrintBatchPOs(std::vector<int>& purchaseOrders);
// Prints the sales orders of [{"Item1":<order>,"Item2":{"<line id>":"<quantity>",...}},...] from a worksheet rebuilt
// before and after, in the host's template of the kind: 1, 2 or 3 (any other prints nothing); the flag is the host
// print's. 0 when the host printed, -1 when it did not, -2 when there was no worksheet. A text that cannot be read
// is logged, and what was read of it before the fault is printed.
TESSARA_EXPORT int PrintPicklistAndPackingSlips(int kind, char* json, bool flag);
// Sets the order's lines of {"<line id>":"<quantity>",...} to those quantities in the worksheet, which is then rebuilt
// afresh, so that nothing of it is kept or printed. Always -2; the second number is not used.
TESSARA_EXPORT int PrintSOFWData(ULONG salesOrder, int unused, char* json);

// The managed windows under a native parent; the handle, or null when the window throws (logged), but for the
// purchase-order view, which lets it through.
TESSARA_EXPORT HWND LaunchAdvInventoryUI(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT HWND LaunchAdvInventoryUI_POMgmt(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT HWND LaunchActivityLogUI(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT HWND LaunchCycleCountUI(HWND parent, int x, int y, int width, int height);
// Passed to the warehouse manager as they are.
TESSARA_EXPORT void GetRectForWarehouseMangerWorkFlowView(LONG first, LONG second);
// The fulfilment windows' events, for the managed layer; the results are its own.
TESSARA_EXPORT int HandleSOFWClose();
TESSARA_EXPORT int HandlePOFWClose();
TESSARA_EXPORT void HandleSOFWGoesToForegroundOrBackground(bool foreground);
TESSARA_EXPORT int HandleCycleCountWidgetClose();
// The host's item-availability dialog for the item, in the unit, at the site, on the date "3/15/2024" (a text that is
// no date is passed as the converter leaves it). A refusal is logged.
TESSARA_EXPORT void OpenItemAvailablityCommand(int item, int unit, int site, const char* date);
// Usage events of the cycle count and of picking, with the caller's text (may be null) at their end.
TESSARA_EXPORT void TrackCycleCountRelatedActivities(const char* text);
TESSARA_EXPORT void TrackPRCRelatedActivities(const char* text);
