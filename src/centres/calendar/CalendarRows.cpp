/*
 * Turns host records into calendar rows and hands them to the window, both during a load and when
 * a record changes later. For transactions, time sheets and trips, DeliverRow is given a function
 * that fills a TransactionRow and a sender that calls one method of the window. Loads use the
 * window's Add methods, while changes pick the added, modified or deleted method through a Change.
 * To-dos skip TransactionRow and go straight to the window. Rights are checked here for changes,
 * since those arrive outside the checks made by the load.
 */
#include "src/centres/calendar/CalendarRights.h"
#include "src/foundation/Dates.h"
#include "src/foundation/rows/TransactionRow.h"
#include "tessara/centres/CalendarDataHelper.h"

namespace {

using Operation = bool (MorvCalendarViewModel::*)(const MorvTransaction*);

auto SendTo(MorvCalendarViewModel& window, Operation operation)
{
    // Captures window by reference, so the sender must not outlive the view model. The row's
    // fields stand in the order in which SendRow takes them.
    return [&window, operation](const TransactionRow& row) {
        return SendRow(window, operation, row.type, row.id, row.reference, row.name, row.amount, row.openBalance,
                       row.date, row.dueDate, row.contact, row.status, row.memo, row.quantity, row.account,
                       row.otherAccount);
    };
}

constexpr const char* kEnteredComplaint =
    "MorvCalendar: Unable to push entered txn to calendar - TxnType: %s, TxnID: %s\n";

// Pairs the window method for one kind of change with its complaint, whose two %s stand for the
// row's type and id.
struct Change
{
    Operation operation;
    const char* complaint;
};

constexpr Change kAdded{&MorvCalendarViewModel::NotifyTransactionAdded,
                        "MorvCalendar: Error handling add notification to Calendar - TxnType: %s, TxnID: %s\n"};
constexpr Change kModified{&MorvCalendarViewModel::NotifyTransactionModified,
                           "MorvCalendar: Error handling modify notification to Calendar - TxnType: %s, TxnID: %s\n"};
constexpr Change kDeleted{&MorvCalendarViewModel::NotifyTransactionDeleted,
                          "MorvCalendar: Error handling delete notification to Calendar - TxnType: %s, TxnID: %s\n"};

// By the number of the host's message. Null where the window has nothing to learn.
constexpr const Change* kTimeSheetChanges[] = {&kAdded, &kModified, &kDeleted, &kModified, &kDeleted};
// Position matters: message 2 is null and message 3 is a deletion, so an entry added or dropped
// would shift the meaning of those after it.
constexpr const Change* kTripChanges[] = {&kAdded, &kModified, nullptr, &kDeleted, &kModified, &kDeleted};

const Change* ChangeOf(std::span<const Change* const> changes, auto message)
{
    // A negative number turns into a huge index, so one comparison rejects both ends. Message 5 is
    // past the five time sheet entries and gives null, while for trips it gives kDeleted.
    const auto index = static_cast<std::size_t>(message);
    return index < changes.size() ? changes[index] : nullptr;
}

void DeliverChange(MorvCalendarViewModel& window, const Change& change, const TargType& target)
{
    DeliverRow(
        {change.complaint}, [&](TransactionRow& row) { return FillEnteredRow(target, row); },
        SendTo(window, change.operation));
}

const char* BillableWord(TActBillable billable)
{
    switch (billable)
    {
    case TActBillable::NotBillable:
        return "Not Billable";
    case TActBillable::Billable:
        return "Billable";
    case TActBillable::Billed:
        return "Billed";
    default:
        return "";
    }
}

// These words go to the window as the row's status and differ from those of the time sheets,
// "NonBillable" against "Not Billable", so merging the two functions would change what the window
// receives.
const char* BillingWord(TripBillingStatus status)
{
    switch (status)
    {
    case TripBillingStatus::NonBillable:
        return "NonBillable";
    case TripBillingStatus::Unbilled:
        return "UnBilled";
    case TripBillingStatus::Billed:
        return "Billed";
    default:
        return "";
    }
}

bool FillTimeSheetRow(const TimeActivityDataType& activity, TransactionRow& row)
{
    row.type = "TIMESHEET";
    row.id.Format("%lu", activity.recNum);
    row.date = IsoDateTextIfSet(activity.date);
    // A row without a date is refused. Type and id are set before this point, so a refused row
    // still names its record.
    if (row.date.IsEmpty())
        return false;
    if (activity.name.IsValid())
        row.name = activity.name.GetName();
    row.memo = activity.item.GetName();
    row.reference = activity.time.GetDisplayableTime(kHoursAndMinutes);
    row.status = BillableWord(activity.GetBillable());
    return true;
}

bool FillTripRow(const CTripRecord& trip, TransactionRow& row)
{
    row.type = "VEHICLEMILEAGE";
    row.id.Format("%ld", trip.GetRecNum());
    row.date = IsoDateTextIfSet(trip.GetStartDate());
    if (row.date.IsEmpty())
        return false;
    // Only the start date is required; a missing end date does not refuse the trip.
    row.dueDate = IsoDateTextIfSet(trip.GetEndDate());
    row.name = trip.GetVehicle().GetName();
    // No decimals are kept: 12.6 miles become 13.
    row.reference.Format("%.f", Bal2Double(trip.GetTotalMiles()));
    row.status = BillingWord(trip.GetBillingStatus());
    return true;
}

bool IsAllowed(bool right, const LogFormat& refusal)
{
    if (!right)
        LogError(refusal);
    return right;
}

// A message without a change still has its row built, so that a missing right is reported.
void DeliverActivityChange(MorvCalendarViewModel& window, const Change* change, const LogFormat& failure, auto fill)
{
    // Without a change the sender answers true and never calls the window, so a filled row counts
    // as delivered.
    DeliverRow({change ? change->complaint : failure, failure}, fill,
               [&](const TransactionRow& row) { return !change || SendTo(window, change->operation)(row); });
}

} // namespace

Util::TString CalendarDataHelper::ConvertTxnTypeToStr(TViewType type)
{
    return TransactionTypeWord(type);
}

Util::TString CalendarDataHelper::ConvertListTypeToStr(MorvEnumerations::EdListTypeType type)
{
    return type == EdListTypeType::ToDos ? "TODO" : kUnnamedType.data();
}

void CalendarDataHelper::PushDueTransactionToCalendar(TargType* target)
{
    DeliverRow(
        {"MorvCalendar: Unable to push due txn to calendar - TxnType: %s, TxnID: %s\n",
         "MorvCalendar: Unable to push Due txn to calendar - TxnType: %s, TxnID: %s\n"},
        [&](TransactionRow& row) { return FillDueRow(*target, row); },
        SendTo(m_viewModel, &MorvCalendarViewModel::AddDueTxn));
}

void CalendarDataHelper::PushEnteredTransactionToCalendar(TargType* target)
{
    DeliverRow(
        {kEnteredComplaint}, [&](TransactionRow& row) { return FillEnteredRow(*target, row); },
        SendTo(m_viewModel, &MorvCalendarViewModel::AddEnteredTxn));
}

void CalendarDataHelper::PushTimesheetEntiresToCalendar(TActListEntry* entry)
{
    DeliverRow(
        {"MorvCalendar: Unable to push enteredcd../.. txn to calendar - TxnType: %s, TxnID: %s\n", kEnteredComplaint},
        [&](TransactionRow& row) { return FillTimeSheetRow(*entry, row); },
        SendTo(m_viewModel, &MorvCalendarViewModel::AddEnteredTxn));
}

void CalendarDataHelper::PushVehicleEntriesToCalendar(CTripRecord& trip)
{
    DeliverRow(
        {kEnteredComplaint}, [&](TransactionRow& row) { return FillTripRow(trip, row); },
        SendTo(m_viewModel, &MorvCalendarViewModel::AddEnteredTxn));
}

void CalendarDataHelper::PushToDoToCalendar(CToDo& toDo)
{
    // MorvTransaction is built from the raw pointers of these strings, so the locals have to stay
    // alive until AddDueTxn has returned.
    const Bstr type = ToBstr(ConvertListTypeToStr(toDo.GetListType()));
    const Bstr id = ToBstr(Formatted("%u", toDo.GetRecNum()));
    const Bstr name = ToBstr(toDo.GetName());
    const Bstr date = ToBstr(HostDateText(toDo.GetDate()));
    const Bstr status = ToBstr(toDo.GetIsDone() ? "Closed" : "Open");
    const MorvTransaction row(type.Get(), id.Get(), name.Get(), date.Get(), status.Get());
    m_viewModel.AddDueTxn(&row);
}

void CalendarDataHelper::NotifyCalendarOnMorvDataAdded(TargType* target)
{
    // The null test comes before the type is read from target. A type the user may not view is
    // dropped before a row is built.
    if (target && UserHasPermissionToViewTransactions(target->GetViewType()))
        DeliverChange(m_viewModel, kAdded, *target);
}

void CalendarDataHelper::NotifyCalendarOnMorvDataChanged(TargType* target)
{
    if (target && UserHasPermissionToViewTransactions(target->GetViewType()))
        DeliverChange(m_viewModel, kModified, *target);
}

void CalendarDataHelper::NotifyCalendarOnMorvDataDeleted(TargType* target)
{
    if (target && UserHasPermissionToViewTransactions(target->GetViewType()))
        DeliverChange(m_viewModel, kDeleted, *target);
}

void CalendarDataHelper::NotifyTimeSheet(const FTimeActivity* activity, LONG recNum, TActNotifyMsg message)
{
    DeliverActivityChange(
        m_viewModel, ChangeOf(kTimeSheetChanges, message),
        "MorvCalendar: Error handling in notification of timesheet to Calendar - TxnType: %s, TxnID: %s\n",
        [&](TransactionRow& row) {
            // The right is asked first, so that a refusal is logged even where activity is null; a
            // null one then yields no row.
            if (!IsAllowed(MayViewTimeSheets(), "MorvCalendar: no permission for timesheet") || !activity)
                return false;
            TimeActivityDataType data(FeatureType::Read, true);
            data.CopyFromFTimeAct(activity, recNum);
            return FillTimeSheetRow(data, row);
        });
}

void CalendarDataHelper::NotifyVehicleMileage(const CTripRecord* original, const CTripRecord* trip,
                                              TripNotifyMsg message)
{
    const Change* change = ChangeOf(kTripChanges, message);
    // For a deletion the record to show is original: message 3 maps to kDeleted and uses it, while
    // message 1 maps to kModified and uses trip. AboutToDelete is tested by itself because the
    // comparison with kDeleted covers only messages mapped to that entry.
    const CTripRecord* shown = change == &kDeleted || message == TripNotifyMsg::AboutToDelete ? original : trip;
    DeliverActivityChange(
        m_viewModel, change,
        "MorvCalendar: Error handling in notification of vehicle mileage to Calendar - TxnType: %s, TxnID: %s\n",
        [&](TransactionRow& row) {
            return IsAllowed(MayViewTrips(), "MorvCalendar: no permission for vehicle Mileage") && shown &&
                   FillTripRow(*shown, row);
        });
}
