#pragma once

// Advanced inventory: the warehouse screens' edits of sales and purchase orders. Narrow text is in the system code
// page.
//
// A screen locks an order, changes its lines, saves it and releases it (tessara/company_controls.h). Results of 0 are
// success and 1 failure unless a comment says otherwise; none of these catches what the host throws.

#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/windows/Types.h"
#include "tessara/export.h"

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
