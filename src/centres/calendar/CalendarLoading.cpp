/*
 * Fills the calendar for a span of dates and tells its window when a load is done.
 * ReadAndPushMorvDataToCalendar drives the load: time sheets, then trips, then the entered and the
 * due transactions whose types the user may view. Time sheet and trip rows are pushed straight
 * from local queries, while the two transaction lists are opened with a callback for their rows
 * and share m_list, which is why it is closed between them. A step's failure comes back as a
 * status and is logged, so the later steps still run.
 */
#include "platform/host/AppServicesLib/ListRights.h"
#include "platform/host/EditListLib/ViewIter.h"
#include "src/centres/calendar/CalendarRights.h"
#include "src/foundation/Dates.h"
#include "src/foundation/rows/RowSources.h"
#include "tessara/centres/CalendarDataHelper.h"

namespace {

using enum TViewType;

// Candidates for the entered list: a type not named here is not loaded by it, even where the user
// may view it.
constexpr TViewType kEnteredTypes[] = {
    APCreditCardRefund,
    ReceivePayment,
    ARRefundCreditCard,
    YtdAdjustment,
    Bill,
    BillPaymentCreditCard,
    BillPaymentCheck,
    VendorCredit,
    BuildAssembly,
    SalesReceipt,
    CreditCardCharge,
    Check,
    CreditMemo,
    Deposit,
    Estimate,
    GeneralJournal,
    Invoice,
    InventoryAdjustment,
    ItemReceipt,
    LiabilityAdjustment,
    LiabilityCheck,
    Paycheck,
    PurchaseOrder,
    SalesOrder,
    SalesTaxPaymentCheck,
    StatementCharge,
    Transfer,
};

void ReportUnread(HRESULT status, const char* source)
{
    // Anything but S_OK is reported, a success code such as S_FALSE included.
    if (status != S_OK)
        LogError("MorvCalendar: Unable to read %s\n", source);
}

void ReportUnheard(bool heard)
{
    if (!heard)
        LogError("MorvCalendar: Transactions push completed notification failed\n");
}

} // namespace

CalendarDataHelper::CalendarDataHelper() = default;

CalendarDataHelper::~CalendarDataHelper() = default;

void CalendarDataHelper::ReadAndPushMorvDataToCalendar(const DateType32& start, const DateType32& end)
{
    // Releases a list left from an earlier load before its member is used again.
    CloseTransactionsList();
    ReportUnread(CreateTimeSheet(start, end), "Timesheet");
    ReportUnread(CreateVehicleMileage(start, end), "Vehicle Mileage");

    // Every due type is an entered type too.
    const TViewBitset entered = TypesWhere(kEnteredTypes, UserHasPermissionToViewTransactions);
    if (entered.none())
        return;
    ReportUnread(CreateAllEnteredTxnsList(start, end, entered), "Entered txns");
    CloseTransactionsList();

    const TViewBitset due = TypesWhere(kDueTypes, UserHasPermissionToViewTransactions);
    if (due.none())
        return;
    ReportUnread(CreateAllDueTxnsList(start, end, due), "Due txns");
    CloseTransactionsList();
}

bool CalendarDataHelper::UserHasPermissionToViewTransactions(TViewType type)
{
    // A check that fails counts as a refusal, so the type is left out of the load and its change
    // notices are dropped.
    return Guarded(false, "MorvCalendar: Unable to check user permissons for reading transactions\n",
                   [type] { return MayViewTransactions(type); });
}

HRESULT CalendarDataHelper::CreateTimeSheet(const DateType32& start, const DateType32& end)
{
    return Guarded(E_FAIL, "MorvCalendar: Unable to create timesheet entries", [&] {
        if (!MayViewTimeSheets())
        {
            LogError("MorvCalendar: no permission for timesheet");
            // A refusal leaves as E_FAIL too, so ReportUnread in the caller adds its own line to
            // the one logged here.
            return E_FAIL;
        }
        TActList list;
        if (list.Create({start, end}, nullptr, TActList::kDetailList, TActList::kSortByDate, 0, this))
        {
            for (std::size_t row = 0; row < list.GetRowCount(); ++row)
                PushTimesheetEntiresToCalendar(list.GetRow(row));
        }
        return S_OK;
    });
}

HRESULT CalendarDataHelper::CreateVehicleMileage(const DateType32& start, const DateType32& end)
{
    return Guarded(E_FAIL, "MorvCalendar: Unable to create vehicle mileage entries", [&] {
        if (!MayViewTrips())
        {
            LogError("MorvCalendar: no permission for vehicle mileage");
            return E_FAIL;
        }
        CTripCriteria criteria;
        criteria.SetTxnDateCrit({.from = start, .to = end});
        CTripQuery query(criteria);
        const HRESULT status = query.Execute();
        // Runs whatever the status is, so trips found before a failure are still pushed, and the
        // status is returned after them.
        for (CTripRecord* trip : query.GetResults())
            PushVehicleEntriesToCalendar(*trip);
        return status;
    });
}

HRESULT CalendarDataHelper::CreateAllEnteredTxnsList(const DateType32& start, const DateType32& end, TViewBitset types)
{
    constexpr auto kProc = PushListedTargets<CalendarDataHelper, &CalendarDataHelper::PushEnteredTransactionToCalendar>;
    return Guarded(E_FAIL, "MorvCalendar: Unable to create Entered txns txlists\n", [&] {
        TCritType& criteria = CriteriaFor(types);
        criteria.txnDate = {start, end};
        return OpenTransactionList(&criteria, kProc, this, m_list);
    });
}

HRESULT CalendarDataHelper::CreateAllDueTxnsList(const DateType32& start, const DateType32& end, TViewBitset types)
{
    constexpr auto kProc = PushListedTargets<CalendarDataHelper, &CalendarDataHelper::PushDueTransactionToCalendar>;
    return Guarded(E_FAIL, "MorvCalendar: Unable to create Due txns txlists\n",
                   [&] { return OpenTransactionList(&DueCriteriaFor(types, start, end), kProc, this, m_list); });
}

HRESULT CalendarDataHelper::CreateAllEdLists(const DateType32&, const DateType32&)
{
    CToDo toDo;
    if (ListPermissionAvailable(EdListTypeType::ToDos, kWholeList, ListAction::Open, toDo, false, 0))
    {
        EdListViewIter toDos(GetToDoListPtr(), kWholeList, HideType::SkipHidden);
        for (toDos.First(toDo); toDo.IsValid(); toDos.Next(toDo))
            PushToDoToCalendar(toDo);
    }
    return S_OK;
}

void CalendarDataHelper::CloseTransactionsList()
{
    m_list.Reset();
}

void CalendarDataHelper::GetStartAndEndDatesOfMonth(const DateType32& date, DateType32& first, DateType32& last)
{
    // Stepping from the 1st avoids a day the next month lacks, such as 31 January plus a month.
    // For 10 February 2024, first is 1 February, the same day a month on is 1 March, and one day
    // less gives 29 February.
    first = DateType32(date.GetFullYear(), date.GetMonth(), 1);
    last = DateSub(SameDayNextMonth(first), 1);
}

void CalendarDataHelper::NotifyCalendarOnLoadedTxnPushCompleted()
{
    ReportUnheard(m_viewModel.NotifyCalendarOnLoadedTxnPushCompleted());
}

void CalendarDataHelper::NotifyCalendarOnMonthDataPushCompleted(const DateType32& date)
{
    // The temporary string lives until the end of the whole expression, so the pointer from Get()
    // stays valid during the call.
    ReportUnheard(m_viewModel.NotifyCalendarOnMonthDataPushCompleted(ToBstr(IsoDateText(date)).Get()));
}

void CalendarDataHelper::NotifyCalendarOnMonthsDataPushCompleted(const DateType32& first, const DateType32& last)
{
    ReportUnheard(m_viewModel.NotifyCalendarOnMonthsDataPushCompleted(ToBstr(IsoDateText(first)).Get(),
                                                                      ToBstr(IsoDateText(last)).Get()));
}
