#pragma once

#include "platform/host/ListsLib/CToDo.h"
#include "platform/host/MileageLib/Trip.h"
#include "platform/host/TimeActivityLib/TimeActivity.h"
#include "platform/host/TxnModelLib/TxList.h"
#include "platform/interop/Calendar.h"
#include "tessara/export.h"
#include "tessara/owner.h"

// Reads the company and pushes what the user may see into the calendar's view model. Made on the stack for one
// operation. A row or a source that fails is logged, and the rest goes on.
class TESSARA_API CalendarDataHelper
{
public:
    CalendarDataHelper();
    // Closes the list that it has open.
    ~CalendarDataHelper();

    void ReadAndSetUserPreferences();
    // A 0 leaves its preference as it was.
    void SaveUserPreferences(short calendarView, short panelDisplay);
    void SetDTMInstrumentationForMorvCalenderUsed();

    // Time sheets, trips, entered transactions, due transactions. The view model is not cleared first.
    void ReadAndPushMorvDataToCalendar(const DateType32& start, const DateType32& end);
    void NotifyCalendarOnLoadedTxnPushCompleted();
    void NotifyCalendarOnMonthDataPushCompleted(const DateType32& date);
    void NotifyCalendarOnMonthsDataPushCompleted(const DateType32& first, const DateType32& last);

    void PushDueTransactionToCalendar(TargType* target);
    void PushEnteredTransactionToCalendar(TargType* target);
    void PushTimesheetEntiresToCalendar(TActListEntry* entry);
    void PushVehicleEntriesToCalendar(CTripRecord& trip);
    void PushToDoToCalendar(CToDo& toDo);

    // A null target, activity or trip is ignored.
    void NotifyCalendarOnMorvDataAdded(TargType* target);
    void NotifyCalendarOnMorvDataChanged(TargType* target);
    void NotifyCalendarOnMorvDataDeleted(TargType* target);
    void NotifyTimeSheet(const FTimeActivity* activity, LONG recNum, TActNotifyMsg message);
    void NotifyVehicleMileage(const CTripRecord* original, const CTripRecord* trip, TripNotifyMsg message);

    static void GetStartAndEndDatesOfMonth(const DateType32& date, DateType32& first, DateType32& last);
    static Util::TString ConvertTxnTypeToStr(TViewType type);
    static Util::TString ConvertListTypeToStr(MorvEnumerations::EdListTypeType type);

private:
    static bool UserHasPermissionToViewTransactions(TViewType type);

    HRESULT CreateTimeSheet(const DateType32& start, const DateType32& end);
    HRESULT CreateVehicleMileage(const DateType32& start, const DateType32& end);
    HRESULT CreateAllEnteredTxnsList(const DateType32& start, const DateType32& end, TViewBitset types);
    HRESULT CreateAllDueTxnsList(const DateType32& start, const DateType32& end, TViewBitset types);
    HRESULT CreateAllEdLists(const DateType32& start, const DateType32& end);
    void CloseTransactionsList();

    Owner<TxListTag*, CloseTxList> m_list;
    MorvCalendarViewModel m_viewModel;
};
