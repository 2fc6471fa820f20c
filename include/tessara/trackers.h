#pragma once

// The exports of the money bar and the transaction trackers.

#include "platform/host/UtilitiesLib/TString.h"
#include "platform/windows/Types.h"
#include "tessara/export.h"

#include <cstdint>
#include <vector>

// Makes the customer's or job's invoice of its unbilled time and costs, as the flag says, while the income tracker
// has them; an unknown or null name does nothing.
TESSARA_EXPORT void ConvertTimeAndExpenseToInvoice(const char* customerJob, bool flag);

// The income tracker (the money bar). The three values set below wait for the next launch or apply of theirs, which
// passes them to the window and sets them back to their start values: filter 0, duration -1, batch e-mail 0.

// Hands the window its callbacks: load transactions, load customers, closed.
TESSARA_EXPORT void SubscribeToMorvMoneyBarRepositoryEvents();
TESSARA_EXPORT HWND LaunchMoneyBarForm(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT void SetDefaultFilterValue(int filter);
TESSARA_EXPORT void SetDurationFilter(int duration);
TESSARA_EXPORT void SetBatchEmailFlag(int flag);
TESSARA_EXPORT void ApplyFilterOnMoneyBar();
TESSARA_EXPORT void ApplyDateFilterOnMoneyBar();
TESSARA_EXPORT void ApplyBatchEmailFlagOnMoneyBar();
// Both values go to the window's first-use overlay unchanged.
TESSARA_EXPORT void GetRectForIncomeTrackerWorkFlowView(std::int32_t first, std::int64_t second);
// "TransHistory" or "TransJournal" of one transaction, named by its type's word in the tracker.
TESSARA_EXPORT void OnExecuteAppCommandMoneybarBar(const char* command, const char* typeName, int recNum);
TESSARA_EXPORT void TrackTimeSpentOnIncomeTracker(const char* text);

// The batch-delete window. Its launch reads [BDT] of the data ini: "EnableBillsOnUI" beginning with '0' hides bills,
// "ShowRightClickSelect" beginning with '1' offers selection from the context menu.
TESSARA_EXPORT HWND LaunchBatchDeleteTransactionForm(HWND parent, int x, int y, int width, int height);
// The window reads the summary while the call lasts.
TESSARA_EXPORT HWND LaunchBatchDeleteSummaryForm(HWND parent, int x, int y, int width, int height,
                                                 Util::TString summary);
TESSARA_EXPORT void ApplyFilterOnBatchDeleteTransaction();
TESSARA_EXPORT void EnableDisableRestoreOnBackupFailure(bool enable);
// Both values go to the window's first-use overlay, the second widened to 64 bits.
TESSARA_EXPORT void GetRectForBatchDeleteTransaction(LONG first, int second);
TESSARA_EXPORT void SetFocusOnGrid();
// The transaction's links as XML, in a BSTR that the caller frees; the empty text when it cannot be read.
TESSARA_EXPORT void GetBDTLinksForTransaction(BSTR* links, LONG recNum);
// Hands the window its callbacks: load transactions, closed, load names.
TESSARA_EXPORT void SubscribeToMorvBatchDeleteTransactionRepositoryEvents();

// The expense tracker: purchase orders, open bills and paid bills. The two filters set below wait for the next launch
// or apply of theirs, which passes them to the window and sets them back: filter 0, duration -1.

// Hands the window its callbacks: load transactions, load vendors, closed.
TESSARA_EXPORT void SubscribeToMorvExpenseTrackerRepositoryEvents();
TESSARA_EXPORT HWND LaunchExpenseTrackerForm(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT void SetDefaultFilterValueOnExpenseTracker(int value);
TESSARA_EXPORT void SetDurationFilterOnExpenseTracker(int value);
TESSARA_EXPORT void ApplyFilterOnExpenseTracker();
TESSARA_EXPORT void ApplyDateFilterOnExpenseTracker();
// Both values go to the window's first-use overlay, the second widened with its sign.
TESSARA_EXPORT void GetRectForExpenseTrackerWorkFlowView(std::int32_t first, int second);
// Whether the company uses inventory and purchase orders.
TESSARA_EXPORT bool IsPurchaseOrderEnabled();

// An action of the window on one transaction, by its name ("Pay Bill", "ConvertPOToBill", "PrintPO", "PrintBill",
// "PrintBill-Check", "DuplicateTransaction", "MarkPOAsClosed", "PrintItemReceipt", "PrintCheck", "ReceiveBill");
// false for any other name.
TESSARA_EXPORT bool ExecuteExpenseTrackerOperation(int recNum, const char* operation);
// "Pay Bill" on the selection; a null selection or a negative count is an empty one, which does nothing.
TESSARA_EXPORT bool ExecuteExpenseTrackerBatchOperation(int* recNums, int count, const char* operation);

// Each prints the form of the transaction when the user may print it. A transaction that cannot be acted on tells the
// user so in multi-user mode.
TESSARA_EXPORT bool PrintPO(int recNum);
TESSARA_EXPORT bool PrintBill(int recNum);
TESSARA_EXPORT bool PrintItemReceipt(int recNum);
// Prints the check, and saves it afterwards when asked and the company saves before printing. Always false: the
// window learns of the print from the transaction's change.
TESSARA_EXPORT bool PrintCheck(int recNum, bool saveAfterPrint);
// Enters a copy as a new transaction; false when the host could not.
TESSARA_EXPORT bool DuplicateTransaction(int recNum);
// True when the order is closed afterwards, also when it already was.
TESSARA_EXPORT bool MarkPOAsClosed(int recNum);
// Opens a new bill of the order's open lines in its form; true when the form opened.
TESSARA_EXPORT bool ConvertPurchaseOrderToBill(int recNum);
TESSARA_EXPORT void EmailBTIndividualTransaction(int recNum);

// Each runs the host's pay-bills command pointed at the bills: one bill with its vendor and account, or a selection.
// False when no bill could be read, and then nothing runs.
TESSARA_EXPORT bool PayBill(int recNum);
TESSARA_EXPORT bool PayBillBatch(std::vector<int> recNums);
// Turns the item receipt into its bill and opens the bill command on it; false when the receipt could not be read or
// the bill not locked.
TESSARA_EXPORT bool ReceiveBill(int recNum);

// The host's message number of the windows' help topics.
TESSARA_EXPORT int Get1099WindowsHapIdMsg();
TESSARA_EXPORT int GetBillTrackerWindowsHapIdMessage();
TESSARA_EXPORT int GetCalendarWindowsHapIdMessage();
TESSARA_EXPORT int GetDocWindowsHapIdMessage();
TESSARA_EXPORT int GetIncomeTrackerWindowsHapIdMessage();
TESSARA_EXPORT int GetLeadWindowsHapIdMessage();
TESSARA_EXPORT int GetPaafWindowHapIdMessage();
TESSARA_EXPORT int GetToDoWindowsHapIdMessage();
TESSARA_EXPORT int GetWindowsHapIdMessage();

// The merge-vendors window. Record numbers name vendors; a null array or a count below one selects none.
TESSARA_EXPORT HWND LaunchMergeVendorsForm(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT void LaunchMergeVendorsWindow();
// Hands the window its callbacks: load vendors, closed.
TESSARA_EXPORT void SubscribeToMergeVendorsRepositoryEvents();
// Sends the window the master's details for editing; false for a record that names no vendor.
TESSARA_EXPORT bool RefreshMasterVendorEditableInfo(int master);
TESSARA_EXPORT void ExecuteSetSelectedVendorTransactionDetails(int* records, int count);
// Opens the host's own form for the vendor of that name; nothing for a null or unknown name.
TESSARA_EXPORT void LaunchEditVendor(const char* name);

// The master's details as the window sends them: a "MasterVendorDetails" element whose first child holds the record
// number and whose further children are fields by name. A value too long for its field is never equal and never
// stored.
TESSARA_EXPORT bool CompareMasterVendorInfo(char* xml);
// 0 when saved, or when nothing differed; -1 when the text, the vendor, its write lock or the write fails.
TESSARA_EXPORT int SaveMasterVendorInfo(char* xml);
TESSARA_EXPORT bool ValidateTaxID(char* taxId, int recNum);

// 0 when every vendor was merged into the master; -1 otherwise, with the vendors merged before a failure staying
// merged.
TESSARA_EXPORT int MergeVendors(int* records, int count, int master, bool flag);
// 0 the vendors may be merged; 1 or 3 one has a transaction on or before the closing date, which has no password or
// has one; 2 the user or the approval rules refuse, or the check failed. On 3 the password is handed out, freed with
// LocalFree; otherwise it is left alone.
TESSARA_EXPORT int CheckForClosingDate(int* records, int count, int master, char** password);
// 1 when the merge-vendors query lists every one of the vendors, else 0.
TESSARA_EXPORT int CheckVendorValidity(int* records, int count);
// 0 when the company file was backed up, -2 when not.
TESSARA_EXPORT int MergeVendorsBackUp();
// The latest backup's file name and folder, each freed with LocalFree; both are left alone when there is none.
TESSARA_EXPORT void MergeVendorsBackUpFileInfo(char*& fileName, char*& folder);
TESSARA_EXPORT void TrackMergeVendors(const char* text);
