#pragma once

// The managed windows of the maintenance alerts: one alert, the compliance findings, and the diagnostics dashboard that
// lists the alerts.

#include "platform/interop/ComplianceInteropDataHelper.h"
#include "platform/windows/Types.h"

#include <memory>

struct MorvMaintenanceAlertsWindow
{
    static HWND Launch(HWND parent, int x, int y, int width, int height, const char* alertName);
    static HWND LaunchComplianceAlertsWindow(HWND parent, int x, int y, int width, int height,
                                             std::unique_ptr<ComplianceInteropDataHelper> data);
    // Forgets which host window shows which alert.
    static void ClearHostWinAlertMap();
};

struct MorvMaintenanceAlertsViewModel
{
    // Hooks the view model's events, for good.
    static void InitMorvMaintenanceAlertsViewModelEvents();
};

struct MorvDiagnosticsDashboardWindow
{
    static HWND Launch(HWND parent, int x, int y, int width, int height);
};

struct MorvDiagnosticsDashboardViewModel
{
    static void InitMorvDashBoardViewModelEvents();
    static bool GetOnlineBackupError();
    static void RefreshAlertsListAfterMorvProactiveProcess();
    // What the left pane's template upload tells the conflict-resolution tool.
    static void SetConflictResolutionToolInfo(BSTR first, BSTR second, BSTR third, int fourth, int fifth);
};

// Each stores the callback of one of the alert's buttons, which takes the alert's name and the window's word on
// whether it is to close.
void RegisterForDismissMaintenanceAlertsCommand(void (*callback)(wchar_t* alertName, wchar_t* needWindowClose));
void RegisterForIgnoreMaintenanceAlertsCommand(void (*callback)(wchar_t* alertName, wchar_t* needWindowClose));
void RegisterForRemindMaintenanceAlertLaterCommand(void (*callback)(wchar_t* alertName, wchar_t* needWindowClose));
