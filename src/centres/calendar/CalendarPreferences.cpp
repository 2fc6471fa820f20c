/*
 * Carries the calendar's preferences between the host's store and the window. Loading sends the
 * system date and then walks a table of settings, each entry with its own getter and window call.
 * Saving writes the view and the panel state as last-session values, which a later load passes to
 * the window beside the configured ones.
 */
#include "platform/host/SettingsLib/PrefsTag.h"
#include "src/foundation/Dates.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Settings.h"
#include "tessara/centres/CalendarDataHelper.h"

namespace {

struct Setting
{
    const char* name;
    void (*push)(PrefsTag& prefs, MorvCalendarViewModel& window);
};

constexpr Setting kSettings[] = {
    {"Calendar View",
     [](auto& prefs, auto& window) {
         // Read into a local first because C++ does not fix the order in which arguments are
         // evaluated.
         const short view = prefs.GetMorvCalendarCalendarView();
         window.SetCalendarView(view, prefs.GetMorvCalendarCalendarViewLastSessionValue());
     }},
    {"Weekly View", [](auto& prefs, auto& window) { window.SetDaysinWeek(prefs.GetMorvCalendarWeeklyView()); }},
    {"Panel Display",
     [](auto& prefs, auto& window) {
         const short display = prefs.GetMorvCalendarPanelDisplay();
         window.SetPanelState(display, prefs.GetMorvCalendarPanelDisplayLastSessionValue());
     }},
    {"Filter", [](auto& prefs, auto& window) { window.SetFilterSelected(prefs.GetMorvCalendarFilterSelected()); }},
    {"Upcoming Data", [](auto& prefs, auto& window) { window.SetUpcomingRange(prefs.GetMorvCalendarUpcomingData()); }},
    {"Past Due", [](auto& prefs, auto& window) { window.SetPastDueRange(prefs.GetMorvCalendarPastDueData()); }},
};

} // namespace

void CalendarDataHelper::ReadAndSetUserPreferences()
{
    Guarded("MorvCalendar: Error getting user preferences", [this] {
        if (const DateType32 today = GetSystemDate(); IsDateSet(today))
            m_viewModel.SetSystemDate(ToBstr(IsoDateText(today)).Get());
        for (const Setting& setting : kSettings)
        {
            // Guarded one by one inside the outer guard, so that a setting that fails is logged by
            // name and the rest are still pushed.
            Guarded([&] { LogError("MorvCalendar: Error getting %s user preference", setting.name); },
                    [&] { setting.push(RequirePreferences(), m_viewModel); });
        }
    });
}

void CalendarDataHelper::SaveUserPreferences(short calendarView, short panelDisplay)
{
    Guarded("MorvCalendar: Error saving user preferences", [&] {
        // 0 means there is nothing to save: a view of 2 with a panel of 0 stores the view and
        // leaves the panel's last value alone.
        if (calendarView != 0)
            RequirePreferences().SetMorvCalendarCalendarViewLastSessionValue(calendarView);
        if (panelDisplay != 0)
            RequirePreferences().SetMorvCalendarPanelDisplayLastSessionValue(panelDisplay);
    });
}

void CalendarDataHelper::SetDTMInstrumentationForMorvCalenderUsed()
{
    Guarded("DTM_Instrumentation::MorvCalendar Error in setting the value in pref DB if Morv calendar is used or not",
            [] {
                // With the switch off the preference is not even read, and while it holds "true"
                // further calls do not write it again.
                if (IsSwitchOn("DTM_Instrumentation", "IsCalendarUsedEnabled") &&
                    RequirePreferences().GetIsMorvCalendarUsed() != "true")
                    RequirePreferences().SetIsMorvCalendarUsed("true");
            });
}
