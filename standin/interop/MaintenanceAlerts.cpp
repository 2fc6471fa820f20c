/*
 * Backs the alert and diagnostics dashboard windows with shared state: counters, flags for hooked
 * events and the data of a compliance window in MaintenanceAlerts, and alert preferences in
 * PrefsValues. The window and view model calls report their name and then, where they have an
 * effect, update that state. The two setters in the standin namespace fill the preferences
 * directly, without recording a call.
 */
#include "platform/interop/MaintenanceAlerts.h"

#include "standin/control/Alerts.h"
#include "standin/control/Callbacks.h"
#include "standin/control/Preferences.h"
#include "standin/control/Windows.h"

using namespace standin;

namespace {

MaintenanceAlerts& Alerts()
{
    return The<MaintenanceAlerts>();
}

} // namespace

void standin::SetAlertPreferences(const std::string& alert, short state, short visibility)
{
    // Creates the entry for a new alert name and overwrites both values for a known one.
    The<PrefsValues>().alerts[alert] = {state, visibility};
}

void standin::SetVisibleAlerts(std::vector<std::string> alerts)
{
    // Replaces the whole list; names from an earlier call are not kept.
    The<PrefsValues>().visibleAlerts = std::move(alerts);
}

HWND MorvMaintenanceAlertsWindow::Launch(HWND parent, int x, int y, int width, int height, const char* alertName)
{
    return LaunchWindow("MorvMaintenanceAlertsWindow::Launch", parent, x, y, width, height, alertName);
}

HWND MorvMaintenanceAlertsWindow::LaunchComplianceAlertsWindow(HWND parent, int x, int y, int width, int height,
                                                               std::unique_ptr<ComplianceInteropDataHelper> data)
{
    const HWND window =
        LaunchWindow("MorvMaintenanceAlertsWindow::LaunchComplianceAlertsWindow", parent, x, y, width, height);
    // The data is kept only if a window came up, and then takes the place of that from an earlier
    // launch. With no window, the helper is destroyed along with the parameter, so the caller
    // loses it either way.
    if (window)
        Alerts().complianceData = std::move(data);
    return window;
}

void MorvMaintenanceAlertsWindow::ClearHostWinAlertMap()
{
    Record("MorvMaintenanceAlertsWindow::ClearHostWinAlertMap");
    // A count rather than a flag, so repeated clearing can be told from a single one.
    ++Alerts().hostWindowMapsCleared;
}

void MorvMaintenanceAlertsViewModel::InitMorvMaintenanceAlertsViewModelEvents()
{
    Record("MorvMaintenanceAlertsViewModel::InitMorvMaintenanceAlertsViewModelEvents");
    Alerts().alertEventsHooked = true;
}

HWND MorvDiagnosticsDashboardWindow::Launch(HWND parent, int x, int y, int width, int height)
{
    return LaunchWindow("MorvDiagnosticsDashboardWindow::Launch", parent, x, y, width, height);
}

void MorvDiagnosticsDashboardViewModel::InitMorvDashBoardViewModelEvents()
{
    Record("MorvDiagnosticsDashboardViewModel::InitMorvDashBoardViewModelEvents");
    Alerts().dashboardEventsHooked = true;
}

bool MorvDiagnosticsDashboardViewModel::GetOnlineBackupError()
{
    // Falls back on the stored flag when the call has no answer of its own.
    return Record("MorvDiagnosticsDashboardViewModel::GetOnlineBackupError").Or(Alerts().onlineBackupError);
}

void MorvDiagnosticsDashboardViewModel::RefreshAlertsListAfterMorvProactiveProcess()
{
    Record("MorvDiagnosticsDashboardViewModel::RefreshAlertsListAfterMorvProactiveProcess");
    ++Alerts().dashboardRefreshes;
}

void MorvDiagnosticsDashboardViewModel::SetConflictResolutionToolInfo(BSTR first, BSTR second, BSTR third, int fourth,
                                                                      int fifth)
{
    Record("MorvDiagnosticsDashboardViewModel::SetConflictResolutionToolInfo", first, second, third, fourth, fifth);
}

void RegisterForDismissMaintenanceAlertsCommand(void (*callback)(wchar_t* alertName, wchar_t* needWindowClose))
{
    // __func__ gives the bare function name, so the callback is registered under
    // "RegisterForDismissMaintenanceAlertsCommand". Renaming the function would change that key.
    RegisterCallback(__func__, callback);
}

void RegisterForIgnoreMaintenanceAlertsCommand(void (*callback)(wchar_t* alertName, wchar_t* needWindowClose))
{
    RegisterCallback(__func__, callback);
}

void RegisterForRemindMaintenanceAlertLaterCommand(void (*callback)(wchar_t* alertName, wchar_t* needWindowClose))
{
    RegisterCallback(__func__, callback);
}
