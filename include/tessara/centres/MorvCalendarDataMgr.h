#pragma once

#include "platform/host/MileageLib/Trip.h"
#include "platform/host/TimeActivityLib/TimeActivity.h"
#include "tessara/export.h"

class TargType;

// Loads the calendar, and keeps it up to date through one change listener.
class TESSARA_API MorvCalendarDataMgr
{
public:
    // The host may make one; it holds nothing.
    MorvCalendarDataMgr();
    ~MorvCalendarDataMgr();
    MorvCalendarDataMgr& operator=(const MorvCalendarDataMgr& other);

    // Does nothing when already listening.
    static void InitDataChangeListener();
    static void TerminateDataChangeListener();

    static void InitMorvCalendarViewModelEvents();
    static void ReadAndPushCalendarPreferences();

    // Listens afresh afterwards; no change reaches the window during the load.
    static void LoadCalendarData(const DateType32& start, const DateType32& end);
    // These load whole months and leave the listener as it is.
    static void LoadCalendarDataForMonth(const DateType32& date);
    static void LoadCalendarDataForMonths(const DateType32& first, const DateType32& last);

    static void NotifyMorvCalendarOnDataAdded(TargType* target);
    static void NotifyMorvCalendarOnDataChanged(TargType* target);
    static void NotifyMorvCalendarOnDataDeleted(TargType* target);
    static void NotifyTimeSheet(const FTimeActivity* activity, LONG recNum, TActNotifyMsg message);
    static void NotifyVehicleMileage(const CTripRecord* original, const CTripRecord* trip, TripNotifyMsg message);

    // Remembers the values that are not 0 for the next session, and stops listening.
    static void SaveState(short calendarView, short panelDisplay);

    // Every data manager has these. The calendar's window asks for its own data and keeps its own layout.
    static void RestoreUIState();

private:
    static void SaveUIState();
    static void PopulateMorvCalendarData();
};
