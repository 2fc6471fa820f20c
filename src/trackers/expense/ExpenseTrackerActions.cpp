// What the user does from a row of the expense tracker: printing, duplicating, closing and converting purchase
// orders, e-mailing, paying bills and receiving an item receipt's bill. The host does the work; each export opens what
// the host needs and gives it back before it returns, and a failure that throws is logged and answered with false.

#include "platform/host/AppServicesLib/System.h"
#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "platform/host/FeatureServicesLib/MailMessage.h"
#include "platform/host/FormStylesLib/FormStyle.h"
#include "platform/host/FormsLib/EditTrans.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/ToolsLib/HostSet.h"
#include "platform/host/TransactionsLib/TransactionKinds.h"
#include "platform/host/TxnFormsLib/Printing.h"
#include "platform/host/TxnModelLib/ViewRights.h"
#include "src/foundation/FrontForm.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Transactions.h"
#include "src/foundation/WriteLock.h"
#include "src/trackers/common/HostMessages.h"
#include "tessara/trackers.h"

namespace {

// Run through the current context by both payment paths, which differ only in the arguments they
// pack.
constexpr const char* kPayBills = "morvw:paybills";
constexpr const char* kEnterBill = "morvw:bill";

// Opens the transaction and hands it to `act` when the user may print it. One that opened but is gone (another user
// deleted it) or may not be printed tells the user so in multi-user mode, from the place of the printing `action`; one
// that did not open says nothing.
template <class Act>
bool WithPrintRight(int recNum, const Util::SourceContext& action, Act&& act)
{
    bool opened = false;
    const OpenedTransaction<> transaction = OpenTransaction(static_cast<ULONG>(recNum), TViewType::None, &opened);
    if (!opened)
        return false;
    // The empty check comes first because the view type is read from the transaction itself;
    // without it, a deleted transaction would be dereferenced.
    if (!transaction ||
        !FeaturePermissionAvailable(TViewToFeature(transaction->GetViewType()), UserAction::Print, true))
    {
        WarnUnavailable(action);
        return false;
    }
    // The reference holds only while act runs, since the transaction is given back as this
    // function returns. Act must not keep it, and its result becomes the caller's answer.
    return act(*transaction);
}

// The form style is reached through the purchase order class, so a transaction of another class
// ends up with a null style and gets false without printing.
bool PrintWithFormStyle(CTransaction& transaction)
{
    const TEditHandle handle = transaction.GetTEditHandle();
    const auto* order = dynamic_cast<CPurchaseOrder*>(&transaction);
    CFormStyle* style = order ? order->GetFormStyle() : nullptr;
    if (!style)
        return false;
    // True tells the caller that a form style was found and asked to print, not how the printing
    // ended.
    style->Print(handle);
    return true;
}

// The account's printing lock keeps other users from printing on it; its write lock guards the check numbers. Both,
// and the transaction's own lock, are given back on every path.
void PrintCheckOf(CTransaction& transaction, bool saveAfterPrint)
{
    // Raised before the first lock is asked for and lowered by the guard below, so every early
    // return clears it again.
    transaction.printingCheck = 1;
    // Declared first and therefore run last: the account's write lock and the printing lock go
    // before the transaction's own lock and the flag. It runs on the early returns too, even where
    // the transaction's lock was refused.
    const ScopeExit done([&] {
        transaction.ReleaseWriteLock();
        transaction.printingCheck = 0;
    });
    // Must stay a named local. The lock is tied to this object, so a temporary would end it before
    // the check is printed.
    const CFeatureLock printing = FeatureLockAccountForPrinting(transaction.GetAccount(), true);
    if (!printing.IsLocked())
        return;
    LockReturnInfoType answer = kNoLock;
    if (FAILED(transaction.AcquireWriteLock(&answer)))
        return;
    const CTarget* target = transaction.GetTarget();
    // A transaction without a target falls back to a default account, which has to pass IsValid
    // before any lock is requested for it.
    const CAccnt writable = target ? target->GetWritableCAccnt() : CAccnt();
    if (!writable.IsValid() || !WriteLockAccountForPrinting(writable, true))
        return;
    // Set up only after the account's write lock has been granted, so a refused lock is never
    // released.
    const ScopeExit accountLock([&] { ReleaseAccountForPrinting(writable); });
    // Preparation has to succeed before the check goes to the front form; when it fails, the
    // second call is not made and nothing is printed.
    if (FAILED(transaction.PrepareToPrint(0, true)) ||
        !PrintOneCheck(ObjectOf<CTransactionForm>(FrontForm()), transaction.GetTEditHandle()))
        return;
    const PrefsTag* preferences = PrefGetPrefHandle();
    // Saving needs both the caller's wish and the user's preference, and missing preferences count
    // as no.
    if (saveAfterPrint && preferences && preferences->GetSaveTransBeforePrint())
    {
        // The first request wrote into this variable, so it is set back before it is used again.
        // If the second request is refused, the save is skipped.
        answer = kNoLock;
        if (SUCCEEDED(transaction.AcquireWriteLock(&answer)))
            transaction.Save(saveAfterPrint, 0);
    }
}

using SetOwner = Owner<SetTag*, SetDestroy>;

// Builds a bill from one purchase order and opens it in the edit form. Nothing is saved here: true
// means that EditTrans returned something other than null.
bool ConvertOrder(int recNum)
{
    const SetOwner orders(SetCreate(sizeof(ULONG), 16));
    if (!orders)
        return false;
    // The set was created for elements of sizeof(ULONG) bytes and takes them by address, so the
    // number is first put in a variable of exactly that type.
    const auto order = static_cast<ULONG>(recNum);
    SetAddElem(orders.Get(), &order);

    const OpenedTransaction<CBill> bill =
        CreateTransaction<CBill>(std::make_unique<TXNConfirmUI>(0), [](TXNConfirm* confirm, CBill** out) {
            return CBill::Create(confirm, out, FeatureType::Read);
        });
    if (!bill)
        return false;
    // Opened after the bill, so it is given back before the bill is. A failure here drops the new
    // bill through its owner.
    const OpenedTransaction<CPurchaseOrder> purchaseOrder = OpenTransactionAs<CPurchaseOrder>(order);
    if (!purchaseOrder)
        return false;
    const CName vendor = purchaseOrder->GetName();

    bill->BeginReceiving(true);
    Verify(SUCCEEDED(bill->UpdatePurchaseTargets(orders.Get(), nullptr)),
           "SUCCEEDED(pTrans->UpdatePurchaseTargets(hMasters, NULL))");
    bill->LinkPurchaseOrders(vendor, orders.Get());
    Verify(SUCCEEDED(bill->SetName(vendor)), "SUCCEEDED(pTrans->SetName(vendor))");
    // Left until the order's targets, its link and the vendor are on the bill, so that one
    // calculation covers them all.
    if (bill->NeedsRecalculation())
        bill->Recalculate();
    return EditTrans(nullptr, 0, TViewType::Bill, bill->GetTEditHandle(), 0, 0, nullptr, FeatureType::Read, nullptr,
                     0) != nullptr;
}

bool CloseOrder(int recNum)
{
    const OpenedTransaction<CPurchaseOrder> order = OpenTransactionAs<CPurchaseOrder>(static_cast<ULONG>(recNum));
    if (!order)
        return false;
    // Closing a closed order counts as success and returns before any lock, permission check or
    // save.
    if (order->IsManuallyClosed())
        return true;
    bool closed = false;
    LockReturnInfoType answer = kNoLock;
    // The permission is looked at only once the lock is held. Either refusal leaves closed at
    // false and still reaches the release below.
    if (SUCCEEDED(order->AcquireWriteLock(&answer)) &&
        FeaturePermissionAvailable(TViewToFeature(order->GetViewType()), UserAction::Modify, true))
    {
        // The steps stop at the first failure: if the flag cannot be set there is no save, and if
        // the save fails AfterSave is not run.
        closed = SUCCEEDED(order->SetManuallyClosed(true)) && SUCCEEDED(order->Save(true, 0));
        if (closed)
            order->AfterSave();
    }
    // Whether granted or not, and also after a refused right.
    order->ReleaseWriteLock();
    return closed;
}

// A warning comes from the place of the e-mail `action`.
void EmailTransaction(int recNum, const Util::SourceContext& action)
{
    bool opened = false;
    const OpenedTransaction<> transaction = OpenTransaction(static_cast<ULONG>(recNum), TViewType::None, &opened);
    if (opened && !transaction)
        WarnUnavailable(action);
    // An empty transaction leaves here whether or not it was warned about above, and the order of
    // the two tests keeps it from being dereferenced. One changed elsewhere is not mailed.
    if (!transaction || WarnIfChangedElsewhere(*transaction, action))
        return;
    // The message is built from the open transaction and owned here, so it is gone before the
    // transaction is given back. When none is made, nothing is sent and the user is not told.
    const std::unique_ptr<CMailMessage> message(CMailMessage::Create(transaction.Get()));
    if (message)
        message->Send();
}

// Opens the bill payment window on one bill, narrowed to its vendor. True means that the command
// was run, not that anything was paid.
bool PayOneBill(int recNum)
{
    CArguments arguments;
    const OpenedTransaction<CBill> bill = OpenTransactionAs<CBill>(static_cast<ULONG>(recNum));
    // The bill is read before its vendor and account are.
    if (!bill || bill->GetRecNum() == 0)
        return false;
    const CName vendor = bill->GetName();
    const CAccnt account = bill->GetAccount();
    // Two keys with similar names carry different things: RecordNumber holds the bill's account,
    // while RecordNum below holds the bill's own record number.
    arguments.PutEdListElem("RecordNumber", account);
    arguments.PutEdListElem("VendorToGoTo", vendor);
    arguments.PutBool("ShowAllBills", true);
    arguments.PutBool("FilterVendor", true);
    arguments.PutLong("RecordNum", static_cast<LONG>(bill->GetRecNum()));
    ExecuteCommandInCurrentContext(CCommandAndArgs(kPayBills, arguments));
    return true;
}

// Opens the bill payment window on several bills, passing their numbers as one text. The vendor
// filter is off because the selection may span vendors.
bool PaySelection(const std::vector<int>& recNums)
{
    Util::TString selection;
    for (const int recNum : recNums)
    {
        const OpenedTransaction<CBill> bill = OpenTransactionAs<CBill>(static_cast<ULONG>(recNum));
        // A bill that cannot be opened is left out and the rest go on. For 12, 40 and 57 with 40
        // gone, the text becomes "12,57," with its trailing comma.
        if (!bill || bill->GetRecNum() == 0)
            continue;
        Util::TString piece;
        piece.Format("%d", static_cast<int>(bill->GetRecNum()));
        selection += piece;
        selection += ",";
    }
    // None of the bills could be opened, or the selection was empty, so the window is not opened
    // at all.
    if (!selection.Length())
        return false;
    CArguments arguments;
    arguments.PutBool("ShowAllBills", true);
    arguments.PutBool("FilterVendor", false);
    arguments.PutShort("SortBy", 0);
    arguments.PutString("RecordNums", selection);
    ExecuteCommandInCurrentContext(CCommandAndArgs(kPayBills, arguments));
    return true;
}

// Turns an item receipt into a bill in place: the receipt's own handle is retyped, a bill is made
// from it and then shown for editing. The order of the steps decides who owns the receipt at each
// return.
bool ReceiveItemReceiptBill(int recNum)
{
    OpenedTransaction<> receipt =
        CreateTransaction<CTransaction>(std::make_unique<TXNConfirm>(), [&](TXNConfirm* confirm, CTransaction** out) {
            return CTransaction::Create(static_cast<ULONG>(recNum), confirm, out, FeatureType::Read,
                                        TViewType::ItemReceipt, 0);
        });
    if (!receipt)
        return false;
    const TEditHandle handle = receipt->GetTEditHandle();
    // The received mark, the type and the terms are set before CBill::Create, which is given this
    // same handle.
    handle->trans->SetBillReceived(true);
    handle->type = TViewType::Bill;
    // The terms come from the name on the first target. A receipt without targets keeps the terms
    // it has.
    if (const TargType* target = handle->trans->GetTargetByIndex(0))
        handle->trans->GetMaster()->SetTerms(target->GetName().GetTerms());

    const OpenedTransaction<CBill> bill =
        CreateTransaction<CBill>(std::make_unique<TXNConfirmUI>(0),
                                 [&](TXNConfirm* confirm, CBill** out) { return CBill::Create(handle, confirm, out); });
    // Without a bill the receipt is still ours, and its owner gives it back.
    if (!bill)
        return false;
    // The bill is built on the receipt, which the host has ended.
    static_cast<void>(receipt.Detach());

    // From here on only the bill is owned, so a refused lock gives back the bill and leaves the
    // receipt alone.
    LockReturnInfoType answer = kNoLock;
    if (FAILED(bill->AcquireWriteLock(&answer)))
        return false;
    // The bill is preset before the command runs, and it is saved only after the command has
    // returned.
    EditPresetPurchase(bill->GetTEditHandle());
    ExecuteCommand(CCommandAndArgs(kEnterBill));
    bill->Save(true, 0);
    bill->AfterSave();
    return true;
}

} // namespace

TESSARA_EXPORT bool PrintPO(int recNum)
{
    // Made in the export and passed down, so that a warning names this action and not the shared
    // helper.
    const Util::SourceContext action;
    return Guarded(false, "ExpenseTrackerMgr::PrintPO - Unable to PrintPO",
                   [&] { return WithPrintRight(recNum, action, PrintWithFormStyle); });
}

TESSARA_EXPORT bool PrintBill(int recNum)
{
    const Util::SourceContext action;
    return Guarded(false, "ExpenseTrackerMgr::PrintBill - Unable to Print Bill", [&] {
        return WithPrintRight(recNum, action, [](CTransaction& bill) { return PrintBillUsingTrans(&bill); });
    });
}

TESSARA_EXPORT bool PrintItemReceipt(int recNum)
{
    const Util::SourceContext action;
    return Guarded(false, "ExpenseTrackerMgr::PrintItemReceipt - Unable to Print Item Receipt", [&] {
        // Item receipts go through a different host call from bills, though both share the same
        // permission check.
        return WithPrintRight(recNum, action,
                              [](CTransaction& receipt) { return PrintBillforBillTrackerUsingTrans(&receipt); });
    });
}

TESSARA_EXPORT bool PrintCheck(int recNum, bool saveAfterPrint)
{
    const Util::SourceContext action;
    Guarded("ExpenseTrackerMgr::PrintCheck - Unable to Print check", [&] {
        WithPrintRight(recNum, action, [&](CTransaction& check) {
            PrintCheckOf(check, saveAfterPrint);
            // WithPrintRight needs a result from its callback; this one is dropped, so it carries
            // no meaning.
            return false;
        });
    });
    return false;
}

TESSARA_EXPORT bool DuplicateTransaction(int recNum)
{
    return Guarded(false, "ExpenseTrackerMgr::DuplicateTransaction - Unable to DuplicateTransaction", [&] {
        const OpenedTransaction<> transaction = OpenTransaction(static_cast<ULONG>(recNum));
        // The open is tested first, so a transaction that cannot be opened gives false without a
        // call to Duplicate.
        return transaction && SUCCEEDED(transaction->Duplicate());
    });
}

TESSARA_EXPORT bool MarkPOAsClosed(int recNum)
{
    return Guarded(false, "ExpenseTrackerMgr::MarkPOAsClosed - Unable to Mark PO As Closed",
                   [&] { return CloseOrder(recNum); });
}

TESSARA_EXPORT bool ConvertPurchaseOrderToBill(int recNum)
{
    return Guarded(false, "ExpenseTrackerMgr::ConvertPurchaseOrderToBill - Unable to Convert Purchase Order To Bill",
                   [&] { return ConvertOrder(recNum); });
}

TESSARA_EXPORT void EmailBTIndividualTransaction(int recNum)
{
    const Util::SourceContext action;
    Guarded("ExpenseTrackerMgr::EmailBTIndividualTransaction - Unable to EmailBTIndividualTransaction",
            [&] { EmailTransaction(recNum, action); });
}

TESSARA_EXPORT bool PayBill(int recNum)
{
    return Guarded(false, "ExpenseTrackerMgr::PayBill - Unable to PayBill", [&] { return PayOneBill(recNum); });
}

TESSARA_EXPORT bool PayBillBatch(std::vector<int> recNums)
{
    return Guarded(false, "ExpenseTrackerMgr::PayBillBatch - Unable to pay batch bill",
                   [&] { return PaySelection(recNums); });
}

TESSARA_EXPORT bool ReceiveBill(int recNum)
{
    return Guarded(false, "ExpenseTrackerMgr::ReceiveBill - Unable to Receive Bill",
                   [&] { return ReceiveItemReceiptBill(recNum); });
}
