// The calendar's exports, and the callbacks that its window is given.

#include "src/foundation/Commands.h"
#include "src/foundation/Dates.h"
#include "src/foundation/Guard.h"
#include "src/foundation/tracking/Tracking.h"
#include "tessara/centres.h"

namespace {

constexpr ULONG kSelectedViewEvent = 183;

// The window only understands ISO dates; a text that does not parse cancels the load.
void LoadRange(const wchar_t* startText, const wchar_t* endText, void (*load)(const DateType32&, const DateType32&))
{
    const auto start = ParseIsoDate(startText);
    const auto end = start ? ParseIsoDate(endText) : std::nullopt;
    if (end)
        load(*start, *end);
}

void OnExecuteMorvCalendarCommand(wchar_t* command)
{
    RunCommandTextOrLog(command, "MorvCalendar: Unable to open clicked morvane transaction - %s\n");
}

void OnMorvCalendarLoadCalendarDataCommand(wchar_t* start, wchar_t* end)
{
    LoadRange(start, end, MorvCalendarDataMgr::LoadCalendarData);
}

void OnMorvCalendarLoadCalendarDataForMonthCommand(wchar_t* dateText)
{
    if (const auto date = ParseIsoDate(dateText))
        MorvCalendarDataMgr::LoadCalendarDataForMonth(*date);
}

void OnMorvCalendarLoadCalendarDataForMonthsCommand(wchar_t* first, wchar_t* last)
{
    LoadRange(first, last, MorvCalendarDataMgr::LoadCalendarDataForMonths);
}

} // namespace

TESSARA_EXPORT HWND LaunchMorvCalendar(HWND parent, int x, int y, int width, int height)
{
    Guarded("MorvCalendar: Unable to launch Morv Calendar", [] {
        RegisterForExecuteMorvCalendarCommand(OnExecuteMorvCalendarCommand);
        RegisterForMorvCalendarLoadCalendarDataCommand(OnMorvCalendarLoadCalendarDataCommand);
        RegisterForMorvCalendarLoadCalendarDataForMonthCommand(OnMorvCalendarLoadCalendarDataForMonthCommand);
        RegisterForMorvCalendarLoadCalendarDataForMonthsCommand(OnMorvCalendarLoadCalendarDataForMonthsCommand);
        MorvCalendarDataMgr::ReadAndPushCalendarPreferences();
        MorvCalendarDataMgr::InitMorvCalendarViewModelEvents();
    });
    return MorvCalendarWindow::Launch(parent, x, y, width, height);
}

TESSARA_EXPORT void SaveMorvCalendarState(short calendarView, short panelDisplay)
{
    MorvCalendarDataMgr::SaveState(calendarView, panelDisplay);
}

TESSARA_EXPORT void TrackCalendarSelectedView(const char* view)
{
    TrackText(kSelectedViewEvent, view);
}
