/*
 * Keeps an open expense tracker window in step with changes made elsewhere in the program. One
 * shared listener, started and stopped through ExpenseTrackerDataMgr, receives the host's notices
 * about transactions and names. Each notice that matters is turned into XML and passed to
 * BillTrackerViewModel as an add, an update or a removal; while the window is not running, notices
 * are ignored. PushExpenseTrackerTarget makes the transaction rows and can also be called from
 * outside.
 */
#include "src/trackers/expense/ExpenseTrackerDataMgr.h"

#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/EditListLib/Notices.h"
#include "platform/host/TxnModelLib/TransChanged.h"
#include "platform/host/TxnModelLib/TransTag.h"
#include "platform/interop/ExpenseTracker.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Listener.h"
#include "src/trackers/common/ChangeNotices.h"
#include "src/trackers/common/NameRecords.h"
#include "src/trackers/common/RowTexts.h"
#include "src/trackers/expense/ExpenseTrackerRow.h"
#include "src/trackers/loaders/RowXml.h"

#include <algorithm>

namespace {

using Kind = TransChangedNotifyMsg;
using enum TViewType;

// The types that the window lists; card charges and credits only when their line names a vendor.
bool IsListed(const TargType& target)
{
    constexpr TViewType kListed[] = {Check,         Bill,       VendorCredit, BillPaymentCheck, BillPaymentCreditCard,
                                     PurchaseOrder, ItemReceipt};
    const TViewType type = target.GetViewType();
    if (std::find(std::begin(kListed), std::end(kListed), type) != std::end(kListed))
        return true;
    // Only card charges and credits get this far, so the seven types above are listed whatever
    // name their line carries.
    return (type == CreditCardCharge || type == APCreditCardRefund) &&
           target.GetLineItemNameType() == LineItemNameType::Vendor;
}

Util::TString RowOf(TargType& target)
{
    CMorvXMLBuilder xml;
    PushExpenseTrackerTarget(&target, xml);
    return BufferText(xml);
}

void OnTransactionChanged(const CNotifyDataTransChanged& notice)
{
    if (!ExpenseTrackerWindow::GetRunStatus())
        return;
    // Handed to NoticedTransaction to hold what it opens. It lives as long as the function because
    // target points into the transaction.
    OpenedTransaction<> opened;
    TransTag* trans = NoticedTransaction(notice, opened);
    TargType* target = trans ? trans->GetTargetByIndex(0) : nullptr;
    const bool listed = target && IsListed(*target);
    // Means something only for a listed target. For the rest it is true without asking, which also
    // keeps a null target from being dereferenced.
    const bool allowed = !listed || MaySeeName(target->GetName());
    BillTrackerViewModel view;

    switch (notice.kind)
    {
    // Needs no target, so it is answered before the null test below.
    case Kind::DeleteCompleted:
        view.DeleteTxnCompleted();
        return;
    case Kind::Added:
    case Kind::Modified:
    case Kind::ModifiedIndirectly:
        break;
    // The row is taken out while the target can still give its record number.
    case Kind::AboutToDelete:
        if (listed)
            view.DeleteTxn(static_cast<LONG>(target->GetRecNum()));
        return;
    default:
        return;
    }
    if (!target)
        return;
    const auto recNum = static_cast<LONG>(target->GetRecNum());
    // Comes before the listed test and so applies to every type. A check whose line is changed
    // from a vendor to another kind of name has its row removed, not updated.
    if (target->GetLineItemNameType() != LineItemNameType::Vendor)
    {
        view.DeleteTxn(recNum);
        return;
    }
    if (!listed)
        return;
    // Kept in a variable so that the text outlives the calls that receive its raw pointer.
    const Bstr row = ToBstr(RowOf(*target));
    // A new transaction with a hidden name is simply not sent. A modified one may already have a
    // row, so hiding its name has to remove that row.
    if (notice.kind == Kind::Added)
    {
        if (allowed)
            view.AddNewTxn(row.Get());
    }
    else if (allowed)
        view.UpdateTxn(row.Get());
    else
        view.DeleteTxn(recNum);
}

// The window's operation for a changed vendor, from the notice's flags: 1 add, 2 update, 3 remove, 0 none.
int VendorOperation(const CNotifyDataEdListElementForUI& notice)
{
    // The three cases exclude one another. A new element with newView 2 gives 1, an old one that
    // stays at 2 gives 2, and an old one with 0 on both sides gives 3. An old one going from 0 to
    // 2 matches none and gives 0.
    if (notice.isNew == 1 && notice.newView == 2)
        return 1;
    if (notice.isNew == 0 && notice.oldView == 2 && notice.newView == 2)
        return 2;
    if (notice.isNew == 0 && notice.oldView == 0 && notice.newView == 0)
        return 3;
    return 0;
}

void OnNameChanged(const CNotifyDataEdListElementForUI& notice)
{
    if (!ExpenseTrackerWindow::GetRunStatus() || !IsNameListChange(notice))
        return;
    const CName name(*notice.element);
    // Validity is tested before anything is read from the name. Other messages and restored
    // elements are passed over.
    if (!name.IsValid() || notice.message != EdListMessage::Changed || notice.isRestored != 0)
        return;
    BillTrackerViewModel view;
    // A name that is not a vendor now matters only if its old view was 2. It is then removed with
    // operation 3, without going through VendorOperation.
    if (name.GetType() != NameType::Vendor)
    {
        if (notice.oldView == 2)
            view.AddUpdateDeleteVendor(ToBstr("").Get(), 3);
        return;
    }
    // Operation 0 ends here, before a record is built.
    if (const int operation = VendorOperation(notice))
    {
        CMorvXMLBuilder xml;
        xml.AddAggregate("AllCustomerData");
        WriteCustomerRecord(xml, name);
        xml.EndAggregate("AllCustomerData");
        // The temporary text lives until the call returns, which is as long as its raw pointer is
        // used.
        view.AddUpdateDeleteVendor(ToBstr(BufferText(xml)).Get(), operation);
    }
}

// Passes each notice on under its own guard, so a failure while handling one is logged and does
// not reach the host's notifier.
class BillTrackerDataChangedHandler : CNotify<CNotifyDataTransChanged>,
                                      CNotify<CNotifyDataEdListElementForUI>,
                                      CNotify<CNotifySystemClosingDataSaved>
{
    void OnNotify(const CNotifyDataTransChanged& notice) override
    {
        Guarded(Complaint("BillTrackerDataChangedHandler:OnNotify - Unable to notify"),
                [&] { OnTransactionChanged(notice); });
    }
    void OnNotify(const CNotifyDataEdListElementForUI& notice) override
    {
        Guarded(Complaint("BillTrackerDataChangedHandler:OnNotify - Unable to notify CNotifyDataEdListElementForUI"),
                [&] { OnNameChanged(notice); });
    }
    // The base requires an override, and nothing here has to be done when the system closes.
    void OnNotify(const CNotifySystemClosingDataSaved&) override {}
};

// The one slot behind Start, Stop and IsListening, so every ExpenseTrackerDataMgr object controls
// the same listener.
ListenerSlot<BillTrackerDataChangedHandler> g_listener;

} // namespace

ExpenseTrackerDataMgr::ExpenseTrackerDataMgr() = default;
ExpenseTrackerDataMgr::~ExpenseTrackerDataMgr() = default;
ExpenseTrackerDataMgr& ExpenseTrackerDataMgr::operator=(const ExpenseTrackerDataMgr&) = default;

void ExpenseTrackerDataMgr::InitDataChangeListener()
{
    g_listener.Start();
}

void ExpenseTrackerDataMgr::TerminateDataChangeListener()
{
    g_listener.Stop();
}

bool ExpenseTrackerDataMgr::IsListening()
{
    return g_listener.IsListening();
}

void ExpenseTrackerDataMgr::InitViewModelEvents()
{
    MorvExpenseTrackerModelEventWrapper();
}

// Writes one row, or nothing for a null or inactive target. It does not check whether the user may
// see the name; the caller must do that, as OnTransactionChanged does.
void PushExpenseTrackerTarget(TargType* target, CMorvXMLBuilder& xml)
{
    Guarded(Complaint("BillTrackerDataChangedHandler:PushTransactionToList - Unable to push transaction to list"), [&] {
        if (!target || target->GetIsInactive())
            return;
        const TViewType type = target->GetViewType();
        ExpenseTrackerRow row;
        row.paid = target->GetPaid();
        row.received = target->GetReceived();
        // Paid and received are set before this call, which is handed the row. Unlike the loader's
        // rows, this one also passes on whether the order was closed by hand.
        SetViewAndStatus(row, type, target->GetDate(), target->GetDueDate(), target->GetManuallyClosed());
        row.date = TrackerDateText(target->GetDate());
        row.dueDate = TrackerDateText(target->GetDueDate());
        SetName(row, target->GetName());
        row.amount = TrackerMoneyText(target->GetAmount());
        row.balanceDue = BalanceDueText(target->GetOpenBalance(), row, type);
        row.docNum = target->GetDocument();
        row.noPost = target->GetPending();
        row.transactionId = static_cast<LONG>(target->GetRecNum());
        row.memo = target->GetStrMemo().c_str();
        WriteExpenseTrackerRow(xml, row);
    });
}
