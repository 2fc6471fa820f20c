/*
 * Keeps a running batch-delete window in step with changes to transactions and names. One handler
 * in g_listener receives three notices: a changed transaction becomes a row through FillRow and is
 * added or updated in the view model, or is deleted there by its number; a changed name goes out
 * as an XML record with an operation number; and the system closing notice ends the window. The
 * transaction and name paths return at once while the run status is false, which is how
 * EndBatchDeleteWindow leaves it. Check words, cleared states and guard rails come from the code
 * that the loaders use too.
 */
#include "src/trackers/batchdelete/BatchDeleteTransactionDataMgr.h"

#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/EditListLib/Notices.h"
#include "platform/host/TxnModelLib/TransChanged.h"
#include "platform/host/TxnModelLib/TransTag.h"
#include "platform/interop/BatchDeleteTransaction.h"
#include "src/foundation/Listener.h"
#include "src/foundation/Log.h"
#include "src/trackers/batchdelete/BatchDeleteEntityRecords.h"
#include "src/trackers/batchdelete/BatchDeleteGuardRails.h"
#include "src/trackers/batchdelete/BatchDeleteTexts.h"
#include "src/trackers/common/ChangeNotices.h"
#include "src/trackers/common/RowTexts.h"
#include "src/trackers/holders/MoneyBarDataLoader.h"
#include "src/trackers/loaders/RowXml.h"
#include "src/trackers/moneybar/MoneyBarDataMgr.h"

#include <algorithm>
#include <iterator>
#include <memory>

namespace {

using Kind = TransChangedNotifyMsg;
using Row = MorvWPFTransactionInterface;

constexpr int kNameList = 1;

// The types that the window lists.
constexpr TViewType kListedTypes[] = {
    TViewType::Check,
    TViewType::Invoice,
    TViewType::SalesReceipt,
    TViewType::CreditMemo,
    TViewType::ReceivePayment,
    TViewType::GeneralJournal,
    TViewType::Bill,
    TViewType::BillPaymentCheck,
    TViewType::SalesTaxPaymentCheck,
    TViewType::Paycheck,
    TViewType::LiabilityCheck,
    TViewType::Estimate,
    TViewType::StatementCharge,
    TViewType::SalesOrder,
    TViewType::RefundCheck,
};

bool IsListed(TViewType type)
{
    return std::find(std::begin(kListedTypes), std::end(kListedTypes), type) != std::end(kListedTypes);
}

std::string DateOfTime(ULONG seconds)
{
    DateType32 date;
    date.Set(seconds, 0);
    return TrackerDateText(date);
}

// The customer, vendor, employee or other name, whichever is valid first.
CName NameOf(const TargType& target)
{
    // The search stops at the first valid name because a row has one contact. With none valid the
    // caller gets a default-constructed CName, not a failure.
    for (CName (TargType::*getter)() const :
         {&TargType::GetCustomerName, &TargType::GetVendorName, &TargType::GetEmployeeName, &TargType::GetOtherName})
        if (CName name = (target.*getter)(); name.IsValid())
            return name;
    return CName();
}

// Past the due date "Pending" is tested before "Paid"; on or before it, or without a due date,
// "Paid" comes first. Aging is filled only past the due date, and for paid invoices too: due on 1
// March, an invoice has an aging of "10" on 11 March.
void SetInvoiceStatus(Row& row, const TargType& target, DateType32 today)
{
    const DateType32 due = target.GetDueDate();
    const bool paid = target.GetPaid();
    const bool noPost = target.GetPending();
    std::string status;
    std::string aging;
    if (due != NullDate && DateCompare(today, due) > 0)
    {
        status = noPost ? "Pending" : paid ? "Paid" : "";
        aging = std::to_string(DateMinusDate(today, due));
        if (status != "Pending" && status != "Paid")
            status = "Overdue";
    }
    else
        status = paid ? "Paid" : noPost ? "Pending" : "Open";
    SetText(row, &Row::SetAging, aging);
    SetText(row, &Row::SetPaid, TrueOrFalse(paid));
    SetText(row, &Row::SetStatus, status);
}

void SetTypeAndStatus(Row& row, const TargType& target)
{
    using enum TViewType;
    const TViewType type = target.GetViewType();
    const DateType32 today = GetSystemDate();
    // BatchDeleteCheckWord has no word for a credit memo, so it is named here and then takes the
    // same path as the checks: account and cleared state, with a return before the switch.
    if (const char* word = type == CreditMemo ? "Credit Memo" : BatchDeleteCheckWord(type))
    {
        SetText(row, &Row::SetType, word);
        SetText(row, &Row::SetAccount, target.GetAccount().GetName());
        SetText(row, &Row::SetStatus, ClearedStateWord(static_cast<int>(target.GetCleared())));
        return;
    }
    switch (type)
    {
    case Invoice:
        SetText(row, &Row::SetType, "Invoice");
        SetInvoiceStatus(row, target, today);
        break;
    case Bill:
    {
        SetText(row, &Row::SetType, "Bill");
        const bool overdue = target.GetDueDate() != NullDate && DateCompare(today, target.GetDueDate()) > 0;
        // Paid is tested first, so a bill paid late reads "Paid" and not "Overdue". A bill due
        // today, or one without a due date, is still "Open".
        SetText(row, &Row::SetStatus, target.GetPaid() ? "Paid" : overdue ? "Overdue" : "Open");
        break;
    }
    case SalesOrder:
        SetText(row, &Row::SetType, "Sales Order");
        break;
    default:
        LogError("Unhanded transaction type in BDT transaction notification handler");
        break;
    }
}

// Fills the row of a changed transaction; false when it must not be sent. The transaction is opened here unless the
// notice's own handling already did.
bool FillRow(Row& row, TargType& target, OpenedTransaction<>& opened, const CNotifyDataTransChanged& notice)
{
    const TViewType type = target.GetViewType();
    row.SetTransId(static_cast<int>(target.GetRecNum()));
    SetText(row, &Row::SetNum, target.GetDocument());
    SetContact(row, NameOf(target));

    SetText(row, &Row::SetDate, TrackerDateText(target.GetDate()));
    row.SetIsAccntRecievable(false);
    SetText(row, &Row::SetDueDate, TrackerDateText(target.GetDueDate()));
    SetText(row, &Row::SetCreationDate, DateOfTime(target.GetMasterTimestamp()));
    SetText(row, &Row::SetModifiedDate, DateOfTime(target.GetModTime()));
    if (const Util::TString memo = target.GetStrMemo(); memo.Length())
        SetText(row, &Row::SetMemo, memo);

    if (notice.trans)
        if (const Util::TString status = ListenerSentStatus(target); status.Length())
            SetText(row, &Row::SetSentStatus, status);
    row.SetNoPost(static_cast<std::uint16_t>(target.GetPending()));

    // The holder belongs to OnTransactionChanged and may already be filled by NoticedTransaction;
    // testing it first avoids opening the same transaction twice.
    if (!opened)
        opened = OpenTransaction(notice.recNum, notice.type);
    // The links and the direct deposit flag can only be read from an opened transaction. Without
    // one the half-filled row is dropped, since the caller returns on false before it sends
    // anything.
    if (!opened)
    {
        LogError("Unable to create transaction object in BDT transaction notification handler. Breaking!!");
        return false;
    }
    bool deposited = false;
    // Has to run before UpdateGuardRails, because it also finds out whether the payment was
    // deposited, and that flag decides the first guard rail.
    SetText(row, &Row::SetLinkedTxns, ReadTransactionLinks(*opened.Get(), LinkReading::Codes, deposited));
    UpdateGuardRails(&target, &row, opened.Get(), deposited);
    SetTypeAndStatus(row, target);

    // A general journal goes out with a total of zero, whatever its target's amount, and the same
    // text is handed to BalanceDueText below.
    const std::string total =
        TrackerMoneyText(type == TViewType::GeneralJournal ? BalType::FromCents(0) : target.GetAmount());
    SetText(row, &Row::SetTotal, total);
    SetText(row, &Row::SetAmountDue,
            BalanceDueText(target.GetOpenBalance(), kListenerBalanceWidth, total,
                           type == TViewType::ReceivePayment && target.GetPaid()));
    return true;
}

void OnTransactionChanged(const CNotifyDataTransChanged& notice)
{
    if (!BatchDeleteTransactionWindow::GetRunStatus())
        return;
    // Declared before trans and target because NoticedTransaction may open the transaction into
    // it, and both pointers are used until the row has been sent.
    OpenedTransaction<> opened;
    TransTag* trans = NoticedTransaction(notice, opened);
    // The first target alone decides whether the transaction is listed, and it supplies the row's
    // fields.
    TargType* target = trans ? trans->GetTargetByIndex(0) : nullptr;
    if (!target || !IsListed(target->GetViewType()))
        return;

    BatchDeleteTransactionViewModel view;
    switch (notice.kind)
    {
    case Kind::AboutToDelete:
        // The record number is all that a deletion needs, so it is sent without building a row or
        // opening the transaction for its links.
        view.DeleteTxn(static_cast<LONG>(target->GetRecNum()));
        return;
    case Kind::Added:
    case Kind::Modified:
    case Kind::ModifiedIndirectly:
        break;
    default:
        return;
    }
    const auto row = std::make_unique<MorvWPFTransaction>();
    if (!FillRow(*row, *target, opened, notice))
        return;
    // The switch let only three kinds through, so the other branch stands for both direct and
    // indirect modification.
    if (notice.kind == Kind::Added)
        view.AddNewTxn(row->GetMorvWPFTransactionWrapper());
    else
        view.UpdateTxn(row->GetMorvWPFTransactionWrapper());
}

bool IsNameView(int view)
{
    return view >= 1 && view <= 4;
}

// 1 adds the name, 2 updates it, 3 removes it; 0 sends nothing.
int NameOperation(const CNotifyDataEdListElementForUI& notice)
{
    if (notice.message != EdListMessage::Changed || notice.isRestored != 0)
        return 0;
    const int before = notice.oldView;
    const int after = notice.newView;
    // A new name counts as added when its view goes from 1 to any of 1 to 4, or stays the same at
    // 2, 3 or 4. So 1 to 3 and 2 to 2 both add it, while 2 to 3 sends nothing.
    if (notice.isNew == 1)
        return (before == 1 && IsNameView(after)) || (before == after && after >= 2 && after <= 4) ? 1 : 0;
    if (notice.isNew == 0)
    {
        // A name that is not new is updated only if its view stays the same, such as 3 and 3, and
        // removed when both views are 0. A move from 2 to 3 falls through to 0.
        if (before == after && IsNameView(after))
            return 2;
        if (before == 0 && after == 0)
            return 3;
    }
    return 0;
}

void OnNameChanged(const CNotifyDataEdListElementForUI& notice)
{
    if (!BatchDeleteTransactionWindow::GetRunStatus() || !IsNameListChange(notice))
        return;
    const CName name(*notice.element);
    if (!name.IsValid())
        return;
    CMorvXMLBuilder xml;
    xml.AddAggregate("AllEntityData");
    WriteEntityRecord(xml, name);
    xml.EndAggregate("AllEntityData");
    // An operation of 0 makes the condition false, so the record built above is then not sent.
    if (const int operation = NameOperation(notice))
        BatchDeleteTransactionViewModel().AddUpdateDeleteName(kNameList, ToBstr(BufferText(xml)).Get(), operation);
}

class BatchDeleteTransactionDataChangedHandler : CNotify<CNotifyDataTransChanged>,
                                                 CNotify<CNotifyDataEdListElementForUI>,
                                                 CNotify<CNotifySystemClosingDataSaved>
{
    void OnNotify(const CNotifyDataTransChanged& notice) override { OnTransactionChanged(notice); }
    void OnNotify(const CNotifyDataEdListElementForUI& notice) override { OnNameChanged(notice); }
    void OnNotify(const CNotifySystemClosingDataSaved&) override { EndBatchDeleteWindow(); }
};

// The one slot behind starting, stopping and asking, so all three act on the same handler.
ListenerSlot<BatchDeleteTransactionDataChangedHandler> g_listener;

} // namespace

void BatchDeleteTransactionDataMgr::InitDataChangeListener()
{
    g_listener.Start();
}

void BatchDeleteTransactionDataMgr::TerminateDataChangeListener()
{
    g_listener.Stop();
}

bool BatchDeleteTransactionDataMgr::IsListening()
{
    return g_listener.IsListening();
}

void BatchDeleteTransactionDataMgr::InitViewModelEvents()
{
    MorvBatchDeleteTransactionModelEventWrapper();
}

void UpdateGuardRails(TargType* target, MorvWPFTransactionInterface* row, CTransaction* transaction, bool deposited)
{
    // With any of the three missing, the row keeps whatever enabled state and message it had.
    if (!target || !row || !transaction)
        return LogError("Invalid arguments in UpdateGuardRails. Exiting function");
    // The verdict starts enabled on each call, so a row blocked before is enabled again once no
    // rule applies.
    GuardRails rails;
    // Comes before the general rules, as it does in the loader, so that the reasons are added in
    // the same order on both sides.
    if (deposited)
        rails.Block(kDepositedPayment);
    // The books are read anew for each changed transaction, so a change in the preferences counts
    // from the next notice on.
    ApplyGuardRails(rails, ClosedBooks::Read(),
                    {target->GetViewType(), target->GetDate(), static_cast<std::int64_t>(target->GetModTime()),
                     transaction->IsDirectDeposit()});
    row->SetTransactionEnabled(rails.enabled);
    SetText(*row, &Row::SetGuardrailMsg, rails.message);
}

void EndBatchDeleteWindow()
{
    ReleaseTrackerLoaders(kBatchDeleteTracker);
    MoneyBarDataMgr::TerminateDataChangeListener();
    // From here on OnTransactionChanged and OnNameChanged return at their first test, even if a
    // notice still arrives.
    BatchDeleteTransactionWindow::SetRunStatus(false);
}
