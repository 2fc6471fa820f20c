#include "tessara/centres/MorvCalendarDataMgr.h"

#include "platform/host/EditListLib/Notices.h"
#include "src/foundation/Listener.h"
#include "src/foundation/rows/RowSources.h"
#include "tessara/centres/CalendarDataHelper.h"

namespace {

class TransactionChangedHandler : public CNotify<CNotifyDataTransChanged>,
                                  CNotify<CNotifyDataEdListElementForUI>,
                                  public CNotify<CNotifyDataTrip>,
                                  public CNotify<CNotifyDataTAct>
{
    void OnNotify(const CNotifyDataTransChanged& notice) override
    {
        UpdateRows(notice, {.added = MorvCalendarDataMgr::NotifyMorvCalendarOnDataAdded,
                            .changed = MorvCalendarDataMgr::NotifyMorvCalendarOnDataChanged,
                            .deleted = MorvCalendarDataMgr::NotifyMorvCalendarOnDataDeleted});
    }

    void OnNotify(const CNotifyDataEdListElementForUI&) override {}

    void OnNotify(const CNotifyDataTrip& notice) override
    {
        MorvCalendarDataMgr::NotifyVehicleMileage(notice.GetOriginalTrip(), notice.GetTrip(), notice.message);
    }

    void OnNotify(const CNotifyDataTAct& notice) override
    {
        if (notice.activity)
            MorvCalendarDataMgr::NotifyTimeSheet(notice.activity, notice.recNum, notice.message);
    }
};

ListenerSlot<TransactionChangedHandler> g_listener;

struct Month
{
    explicit Month(const DateType32& date) { CalendarDataHelper::GetStartAndEndDatesOfMonth(date, first, last); }

    DateType32 first;
    DateType32 last;
};

} // namespace

MorvCalendarDataMgr::MorvCalendarDataMgr() = default;

MorvCalendarDataMgr::~MorvCalendarDataMgr() = default;

MorvCalendarDataMgr& MorvCalendarDataMgr::operator=(const MorvCalendarDataMgr&) = default;

void MorvCalendarDataMgr::InitDataChangeListener()
{
    g_listener.Start();
}

void MorvCalendarDataMgr::TerminateDataChangeListener()
{
    g_listener.Stop();
}

void MorvCalendarDataMgr::InitMorvCalendarViewModelEvents()
{
    MorvCalendarViewModelEventWrapper();
}

void MorvCalendarDataMgr::ReadAndPushCalendarPreferences()
{
    CalendarDataHelper helper;
    helper.ReadAndSetUserPreferences();
    helper.SetDTMInstrumentationForMorvCalenderUsed();
}

void MorvCalendarDataMgr::LoadCalendarData(const DateType32& start, const DateType32& end)
{
    TerminateDataChangeListener();
    CalendarDataHelper helper;
    helper.ReadAndPushMorvDataToCalendar(start, end);
    helper.NotifyCalendarOnLoadedTxnPushCompleted();
    InitDataChangeListener();
}

void MorvCalendarDataMgr::LoadCalendarDataForMonth(const DateType32& date)
{
    const Month month(date);
    CalendarDataHelper helper;
    helper.ReadAndPushMorvDataToCalendar(month.first, month.last);
    helper.NotifyCalendarOnMonthDataPushCompleted(date);
}

void MorvCalendarDataMgr::LoadCalendarDataForMonths(const DateType32& first, const DateType32& last)
{
    const DateType32 start = Month(first).first;
    const DateType32 end = Month(last).last;
    CalendarDataHelper helper;
    helper.ReadAndPushMorvDataToCalendar(start, end);
    helper.NotifyCalendarOnMonthsDataPushCompleted(start, end);
}

void MorvCalendarDataMgr::NotifyMorvCalendarOnDataAdded(TargType* target)
{
    CalendarDataHelper().NotifyCalendarOnMorvDataAdded(target);
}

void MorvCalendarDataMgr::NotifyMorvCalendarOnDataChanged(TargType* target)
{
    CalendarDataHelper().NotifyCalendarOnMorvDataChanged(target);
}

void MorvCalendarDataMgr::NotifyMorvCalendarOnDataDeleted(TargType* target)
{
    CalendarDataHelper().NotifyCalendarOnMorvDataDeleted(target);
}

void MorvCalendarDataMgr::NotifyTimeSheet(const FTimeActivity* activity, LONG recNum, TActNotifyMsg message)
{
    CalendarDataHelper().NotifyTimeSheet(activity, recNum, message);
}

void MorvCalendarDataMgr::NotifyVehicleMileage(const CTripRecord* original, const CTripRecord* trip,
                                               TripNotifyMsg message)
{
    CalendarDataHelper().NotifyVehicleMileage(original, trip, message);
}

void MorvCalendarDataMgr::SaveState(short calendarView, short panelDisplay)
{
    CalendarDataHelper().SaveUserPreferences(calendarView, panelDisplay);
    TerminateDataChangeListener();
}

void MorvCalendarDataMgr::RestoreUIState() {}

void MorvCalendarDataMgr::SaveUIState() {}

void MorvCalendarDataMgr::PopulateMorvCalendarData()
{
    MorvCalendarViewModel();
}
