#pragma once

// The exports of the money bar and the transaction trackers.

#include "platform/host/UtilitiesLib/TString.h"
#include "platform/interop/EmailBatch.h"
#include "platform/windows/Types.h"
#include "tessara/email/ConsolidatedEmailStore.h"
#include "tessara/export.h"

#include <cstdint>
#include <vector>

class CFormStyle;
class CTransaction;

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

// The income tracker's actions on one row. Each opens what it needs and gives it back before it returns; what cannot
// be opened is a host warning in multi-user mode only.

TESSARA_EXPORT bool ConvertEstimateToInvoice(int estimate);
// Opens the new sales order's form; true when it opened.
TESSARA_EXPORT bool ConvertEstimateToSalesOrder(int estimate);
TESSARA_EXPORT bool ConvertSalesOrderToInvoice(int salesOrder);
// Runs the host's receive-payment command for the invoice, and for the customer when the name is one.
TESSARA_EXPORT void ConvertInvoicetoRecvPayment(int invoice, const char* customerName);
// The host's editor of the transaction's customer, or of the named one.
TESSARA_EXPORT void EditCustomer(int transaction);
TESSARA_EXPORT void EditCustomerforTimeAndExp(const char* customerName);
// The customer's notepad, for a note numbered after the customer's last.
TESSARA_EXPORT void AddNewNotes(const char* customerName);
// 1 when the estimate was made inactive and saved; 2, with nothing changed, when a prepayment was taken against it;
// 0 when it could not be opened, locked or saved.
TESSARA_EXPORT int SetEstimateToInActive(int estimate);

// The income tracker's e-mail. A batch runs from InitConsolidatedEmail to ConcludeConsolidatedEmail; in between the
// store keeps each customer's messages, and the transactions in them stay locked.

// Hands the batch e-mail window its command callback and hooks its events.
TESSARA_EXPORT void AcceptMorvMoneyBarEmailCSubscriptions();
TESSARA_EXPORT void InitConsolidatedEmail();
TESSARA_EXPORT void ConcludeConsolidatedEmail();
// False when the transaction cannot be locked, or is in the batch already (for a removal: is not in it).
TESSARA_EXPORT bool AddTransactionToMailMessage(int customer, int transaction, wchar_t* kind);
TESSARA_EXPORT bool RemoveTransactionFromMailMessage(int customer, int transaction, wchar_t* kind);
// Adds the selection's transactions when `add` is not 0, else takes them out; the results go into the selection.
TESSARA_EXPORT void AffectTransactions(UEmailCNativeTransaction* selection, int add);
TESSARA_EXPORT void RemoveMailMessage(int customer);
// The customer's messages, which stay the store's; null for a customer that the batch does not hold.
TESSARA_EXPORT ConsolidatedEmailStore::MailMessageList* GetMailMessage(int customer);
// Builds each selection's messages and hands the window the document of their addresses. False, with batch mode off
// again, after any failure.
TESSARA_EXPORT bool GetEmailInfoFrom(UEmailCNativeTransactionCollection* collection);
// Opens the batch's attachment that the window names in its answer; nothing when the batch lacks it.
TESSARA_EXPORT void OnDoubleClickBatchEmailAttachment(int index, const char* text);
// Freed with DeleteString; empty when the window gives no text.
TESSARA_EXPORT char* GetMoneyBarEmailCSelectedTransactionDetails(int index);
// The host's outbox, with a message for each transaction.
TESSARA_EXPORT void EmailBatchInvoices(std::vector<int>* recNums);
TESSARA_EXPORT void EmailIndividualTransaction(int transaction);
// 1 the local mail client, 2 the product's own mail service, 3 web mail.
TESSARA_EXPORT int GetEmailPreference();
// The largest attachment, as the data ini sets it for the e-mailing technique.
TESSARA_EXPORT int GetEmailMaxFileSize();
// Both freed with CoTaskMemFree; null when memory runs out.
TESSARA_EXPORT char* GetCompanyEmailID();
TESSARA_EXPORT char* GetCompanyWebsite();
// False when other users keep the company from changing it.
TESSARA_EXPORT bool SetCompanyEmailID(const char* text);
// Stores at most 1,023 characters; false when the customer cannot be locked or written.
TESSARA_EXPORT bool SetEmailIdForCustomer(int customer, const char* email);
// Appends the numbers of a text such as "12%34%" to the vector; a null text adds nothing.
TESSARA_EXPORT void ConvertStringArrToIntArr(const char* text, std::vector<int>* numbers);

// The income tracker's printing, each only when the user may print that kind of form.

// The record numbers in the form of ConvertStringArrToIntArr.
TESSARA_EXPORT void BatchPrintTransaction(const char* recNums, short kind);
// Kinds 0 to 6: invoices, credit memos, sales orders, sales receipts and three of the host's; printed through the front
// form's style.
TESSARA_EXPORT void PrintBatchTransaction(std::vector<int>* recNums, short kind);
// The type name is the tracker's word for it, such as "Invoice".
TESSARA_EXPORT void PrintIndividualTransaction(int transaction, const char* typeName);
TESSARA_EXPORT void PrintIndividualTransactionGeneralJournals(int transaction);
TESSARA_EXPORT void PrintIndividualTransactionRecievePayments(int transaction);
// The host's, for a sales transaction; null for any other.
TESSARA_EXPORT CFormStyle* GetFormStyle(CTransaction* transaction);
// The feature whose right to print governs the type, by the tracker's word for it; 0 for one it does not print.
TESSARA_EXPORT int featurePermissionsTypes(const char* typeName);

// The income tracker's panels of estimates, sales orders and time and expenses: 1 shown (also when the user never
// chose), 0 hidden. A setter takes 0 or 1.
TESSARA_EXPORT int GetEstPanelVisibilityStatus();
TESSARA_EXPORT int GetSOPanelVisibilityStatus();
TESSARA_EXPORT int GetTimeAndExpensePanelVisibilityStatus();
TESSARA_EXPORT void SetEstPanelVisibilityStatus(int value);
TESSARA_EXPORT void SetSOPanelVisibilityStatus(int value);
TESSARA_EXPORT void SetTimeAndExpensePanelVisibilityStatus(int value);
TESSARA_EXPORT int IsTimeTrackingEnabled();
TESSARA_EXPORT int IsSalesOrderEnabled();
// A switch of the product's data ini file: false when missing or when its value begins with "0".
TESSARA_EXPORT bool ReadConfigIni(const char* section, const char* key);
