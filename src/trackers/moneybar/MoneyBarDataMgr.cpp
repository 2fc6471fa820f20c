#include "src/trackers/moneybar/MoneyBarDataMgr.h"

#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/EditListLib/Notices.h"
#include "platform/host/TxnModelLib/TransChanged.h"
#include "platform/host/TxnModelLib/TransTag.h"
#include "platform/interop/MoneyBar.h"
#include "src/foundation/Listener.h"
#include "src/trackers/common/ChangeNotices.h"
#include "src/trackers/common/NameRecords.h"
#include "src/trackers/common/RowTexts.h"
#include "src/trackers/holders/MoneyBarDataLoader.h"
#include "src/trackers/loaders/RowXml.h"
#include "src/trackers/loaders/TimeAndCostsDataLoader.h"

#include <algorithm>
#include <string>

namespace {

using Row = MorvAllIncomeTransaction;

// The record type that the permissions engine is asked about for a customer's rows.
constexpr int kCustomerRecordType = 0;

// How a row is aged, if at all.
enum class Today
{
    None,         // never aged
    RealClock,    // aged against the machine's own date
    HostDate,     // aged against the host's working date
    HostDateOrOn, // the same, and without a due date against the transaction's own date
};

// What the row of one type of transaction shows beyond the common fields.
struct Filler
{
    TViewType type;
    const char* name;
    Today aging = Today::None;
    const char* status = "Open";
    bool paid = true; // the paid text follows the paid flag
};

constexpr Filler kFillers[] = {
    {TViewType::Invoice, "Invoice", Today::RealClock},
    {TViewType::SalesReceipt, "Sales Receipt", Today::None, "Paid", false},
    {TViewType::CreditMemo, "Credit Memo", Today::HostDate},
    {TViewType::ReceivePayment, "Payment", Today::None, "Paid"},
    {TViewType::GeneralJournal, "General Journal", Today::None, "Open", false},
    {TViewType::Estimate, "Estimate"},
    {TViewType::StatementCharge, "Stmt Charge", Today::HostDateOrOn},
    {TViewType::SalesOrder, "Sales Order"},
};

const Filler* FillerOf(TViewType type)
{
    const auto found = std::find_if(std::begin(kFillers), std::end(kFillers),
                                    [&](const Filler& filler) { return filler.type == type; });
    return found == std::end(kFillers) ? nullptr : found;
}

DateType32 TodayBy(Today clock)
{
    if (clock != Today::RealClock)
        return GetSystemDate();
    DateType32 today;
    today.Set(GetMorvRealSystemTime());
    return today;
}

void SetAgeAndStatus(Row& row, const TargType& target, Today clock)
{
    DateType32 reference = target.GetDueDate();
    if (reference == NullDate && clock == Today::HostDateOrOn)
        reference = target.GetDate();
    const DateType32 today = TodayBy(clock);
    const bool overdue = reference != NullDate && DateCompare(today, reference) > 0;
    SetText(row, &Row::SetAging, overdue ? std::to_string(DateMinusDate(today, reference)) : "");
    SetText(row, &Row::SetStatus, overdue ? "Overdue" : "Open");
}

// The journal's first line on an accounts-receivable account names the customer and carries the amount.
BalType FillJournal(Row& row, TransTag& trans)
{
    for (int index = 1; const TargType* line = trans.GetTargetByIndex(index); ++index)
        if (line->GetAccount().GetType() == AccntTypeType::AccountsReceivable)
        {
            row.SetIsAccntRecievable(true);
            SetContact(row, line->GetName());
            return line->GetAmount();
        }
    row.SetIsAccntRecievable(false);
    SetContact(row, CName());
    return BalType();
}

// Fills the row of a changed transaction; false when it must not be sent.
bool FillRow(Row& row, TransTag& trans, TargType& target, bool carriedTag)
{
    const TViewType type = target.GetViewType();
    row.SetTransId(static_cast<int>(target.GetRecNum()));
    SetText(row, &Row::SetNum, target.GetDocument());
    SetContact(row, target.GetCustomerName());

    const std::string date = TrackerDateText(target.GetDate());
    if (date.empty())
        return false;
    SetText(row, &Row::SetDate, date);
    row.SetIsAccntRecievable(false);
    SetText(row, &Row::SetDueDate, TrackerDateText(target.GetDueDate()));
    const Util::TString memo = target.GetStrMemo();
    if (memo.Length())
        SetText(row, &Row::SetMemo, memo);

    if (carriedTag)
        if (const Util::TString status = ListenerSentStatus(target); status.Length())
            SetText(row, &Row::SetSentStatus, status);
    row.SetNoPost(static_cast<short>(target.GetPending()));

    const Filler& filler = *FillerOf(type);
    SetText(row, &Row::SetType, filler.name);
    if (filler.aging != Today::None)
        SetAgeAndStatus(row, target, filler.aging);
    else
    {
        SetText(row, &Row::SetAging, "");
        SetText(row, &Row::SetStatus, filler.status);
    }
    if (filler.paid)
        SetText(row, &Row::SetPaid, TrueOrFalse(target.GetPaid()));
    if (type == TViewType::Estimate)
        row.SetIsActive(!target.GetIsInactive());
    if (type == TViewType::SalesOrder)
        row.SetIsInvoiced(target.GetInvoiced());
    BalType total = target.GetAmount();
    if (type == TViewType::GeneralJournal)
        total = FillJournal(row, trans);

    if (type == TViewType::ReceivePayment &&
        MasterType(target.GetRecNum(), FeatureType::Read, TViewType::ReceivePayment, 0).GetUnlistedFlag())
    {
        MoneyBarViewModel().DeleteTxn(static_cast<int>(target.GetRecNum()));
        return false;
    }

    const std::string totalText = TrackerMoneyText(total);
    SetText(row, &Row::SetTotal, totalText);
    SetText(row, &Row::SetAmountDue,
            BalanceDueText(target.GetOpenBalance(), kListenerBalanceWidth, totalText,
                           type == TViewType::ReceivePayment && target.GetPaid()));
    return true;
}

void OnTransactionChanged(const CNotifyDataTransChanged& notice)
{
    using Kind = TransChangedNotifyMsg;
    if (!MoneyBarWindow::GetRunStatus())
        return;
    OpenedTransaction<> opened;
    TransTag* trans = NoticedTransaction(notice, opened);
    TargType* target = trans ? trans->GetTargetByIndex(0) : nullptr;
    if (!target || !FillerOf(target->GetViewType()))
        return;
    const bool allowed = MaySeeName(target->GetName(), kCustomerRecordType);
    const int id = static_cast<int>(target->GetRecNum());
    MoneyBarViewModel view;

    switch (notice.kind)
    {
    case Kind::AboutToDelete:
        view.DeleteTxn(id);
        return;
    case Kind::Added:
    case Kind::Modified:
    case Kind::ModifiedIndirectly:
        break;
    default:
        return;
    }

    auto row = std::make_unique<MorvAllIncomeTransaction>();
    if (!FillRow(*row, *trans, *target, notice.trans != nullptr))
        return;
    if (notice.kind == Kind::Added)
    {
        if (allowed)
            view.AddNewTxn(row.release());
    }
    else if (allowed)
        view.UpdateTxn(row.release());
    else
        view.DeleteTxn(id);
}

// The action that the window takes for a changed customer, from the notice's message and flags; 0 for none.
int CustomerAction(const CNotifyDataEdListElementForUI& notice)
{
    if (notice.isRestored)
        return 1;
    if (notice.message != EdListMessage::Changed)
        return 0;
    const int flags[] = {notice.isNew, notice.oldView, notice.newView};
    if (flags[0] == 1 && flags[1] == 1 && flags[2] == 1)
        return 1;
    if (flags[0] == 0 && flags[1] == 1 && flags[2] == 1)
        return 2;
    if (flags[0] == 0 && flags[1] == 0 && flags[2] == 0)
        return 3;
    return 0;
}

void OnCustomerChanged(const CNotifyDataEdListElementForUI& notice)
{
    if (!MoneyBarWindow::GetRunStatus() || !IsNameListChange(notice))
        return;
    const CName customer(*notice.element);
    if (!customer.IsValid() || customer.GetType() != NameType::Customer)
        return;
    CMorvXMLBuilder xml;
    xml.AddAggregate("AllCustomerData");
    WriteCustomerRecord(xml, customer);
    xml.EndAggregate("AllCustomerData");
    if (const int action = CustomerAction(notice))
        MoneyBarViewModel().AddUpdateDeleteCustomer(ToBstr(BufferText(xml)).Get(), action);
}

class MoneyBarDataChangedHandler : CNotify<CNotifyDataTransChanged>,
                                   CNotify<CNotifyDataEdListElementForUI>,
                                   CNotify<CNotifySystemClosingDataSaved>
{
    void OnNotify(const CNotifyDataTransChanged& notice) override { OnTransactionChanged(notice); }
    void OnNotify(const CNotifyDataEdListElementForUI& notice) override { OnCustomerChanged(notice); }
    // Deletes this handler: nothing of it is touched afterwards.
    void OnNotify(const CNotifySystemClosingDataSaved&) override { EndIncomeTrackerWindow(); }
};

ListenerSlot<MoneyBarDataChangedHandler> g_listener;

} // namespace

void MoneyBarDataMgr::InitDataChangeListener()
{
    g_listener.Start();
}

void MoneyBarDataMgr::TerminateDataChangeListener()
{
    g_listener.Stop();
}

bool MoneyBarDataMgr::IsListening()
{
    return g_listener.IsListening();
}

void MoneyBarDataMgr::InitViewModelEvents()
{
    MorvMoneyBarModelEventWrapper();
}

void EndIncomeTrackerWindow()
{
    ReleaseTrackerLoaders(kIncomeTracker);
    MoneyBarDataMgr::TerminateDataChangeListener();
    ReleaseTimeAndCostsView();
}

MoneyBarDataMgr::~MoneyBarDataMgr() = default;
