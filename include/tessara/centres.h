#pragma once

// The windows of the home page. Narrow text is in the system code page; a comment says who frees a returned text.

#include "platform/interop/ComplianceInteropDataHelper.h"
#include "platform/windows/Types.h"
#include "tessara/centres/CalendarDataHelper.h"
#include "tessara/centres/DocCenterDataMgr.h"
#include "tessara/centres/Facts.h"
#include "tessara/centres/Insights.h"
#include "tessara/centres/MaintenanceAlertsConfiguration.h"
#include "tessara/centres/MorvCalendarDataMgr.h"
#include "tessara/centres/Recommendations.h"
#include "tessara/centres/Reminders.h"
#include "tessara/centres/ToDoCenterDataMgr.h"
#include "tessara/export.h"

#include <string>

// Calendar

// Opens the window even when its callbacks or preferences could not be handed over; that is logged.
TESSARA_EXPORT HWND LaunchMorvCalendar(HWND parent, int x, int y, int width, int height);
// Remembers the view and the panel for the next session, where they are not 0, and stops following changes.
TESSARA_EXPORT void SaveMorvCalendarState(short calendarView, short panelDisplay);
TESSARA_EXPORT void TrackCalendarSelectedView(const char* view);

// In-product buttons

// The context's buttons as XML, empty when it has no records or they cannot be read. Freed with CoTaskMemFree.
TESSARA_EXPORT char* GetMessgeDataFromMsgDB(const char* context);

// Documents

// Each opens its window, whose callbacks load it and act on it.
TESSARA_EXPORT HWND LaunchAttachDialog(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT HWND LaunchDocCenter(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT HWND LaunchMiniDocCenter(HWND parent, int x, int y, int width, int height);
// Fills the document centre again when the host's provider says that its list is due.
TESSARA_EXPORT void RefreshDocCenter();
// The host calls these once the window has closed. Both keep the banner for the next opening.
TESSARA_EXPORT void AttachDialogClosedCleanUp();
TESSARA_EXPORT void DocFormClosedCleanUp();

// To-do centre

// The window and its add/edit dialog take three launch parameters, "4", "-1" and "-1" until they are stored. A text
// that is null or too long for its parameter (15, 9 and 9 characters) empties it.
TESSARA_EXPORT HWND LaunchToDoCenter(HWND parent, int x, int y, int width, int height);
TESSARA_EXPORT void LaunchAddEditToDo(HWND parent);
TESSARA_EXPORT void OpenWPFAddEditToDo(HWND parent, char* first, const char* second, const char* third);
// Opens the window in a host form of its own.
TESSARA_EXPORT void OpenWPFToDoList(const char* first, const char* second, char* third);
// 0 when the third parameter was stored.
TESSARA_EXPORT int SetMorvwCmdParam(char* first, const char* second, char* third);

TESSARA_EXPORT void DeleteToDo(char* first, char* second, char* third);
// The window's text, which the window frees.
TESSARA_EXPORT char* GetLeadName(int lead);
// The first month of the fiscal year; 1 with no company open.
TESSARA_EXPORT int GetFiscalBegin();
// 1 for Canada, 2 for the United Kingdom, otherwise 0.
TESSARA_EXPORT int GetLocale();
// Null unless the open file's database can be reached. Freed with LocalFree.
TESSARA_EXPORT char* GetDBConnectionString();
// Whether the user may see the names of a kind: "Customer", "Vendor" or "Employee". Codes above 3 are refused; code 0,
// no kind or another kind is allowed.
TESSARA_EXPORT bool IsToDoEdlistPermissionsAvailable(unsigned int code, const char* kindName);

// Hands the window its callbacks again and hooks its view-model events; unsubscribing unhooks only the events.
TESSARA_EXPORT void SubscribeToToDoRepositoryEvents();
TESSARA_EXPORT void UnSubscribeToToDoRepositoryEvents();
TESSARA_EXPORT void SaveToDoRPTState();

// Maintenance alerts

// Opens the alert's window, or for the compliance alert the window of the protocol check's findings. The windows open
// even when their callbacks could not be handed over; that is logged.
TESSARA_EXPORT HWND LaunchMorvMaintenanceAlerts(HWND parent, int x, int y, int width, int height,
                                                const char* alertName);
TESSARA_EXPORT HWND LaunchMorvDiagnosticsDashboard(HWND parent, int x, int y, int width, int height);
// Freed with LocalFree.
TESSARA_EXPORT char* GetAlertConfigPath();
// False, and 0, while no company is open.
TESSARA_EXPORT bool GetAlertVisibilityInDashboard(std::string alertId);
TESSARA_EXPORT int GetAvailableMaintenanceAlertsCount();
TESSARA_EXPORT bool GetOnlineBackupError();
TESSARA_EXPORT void ClearHostWinAlertMap();
TESSARA_EXPORT void LogMorvProActive_TrackEvent(const char* text);
TESSARA_EXPORT void NotifyMaintenanceAlertsChanged(unsigned int alert, bool changed);
TESSARA_EXPORT void RefreshAlertsListAfterMorvProactiveProcess();
TESSARA_EXPORT void RefreshMorvProActiveCDSBridge(bool flag);
