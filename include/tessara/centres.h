#pragma once

// The windows of the home page. Narrow text is in the system code page; a comment says who frees a returned text.

#include "platform/windows/Types.h"
#include "tessara/centres/CalendarDataHelper.h"
#include "tessara/centres/DocCenterDataMgr.h"
#include "tessara/centres/MaintenanceAlertsConfiguration.h"
#include "tessara/centres/MorvCalendarDataMgr.h"
#include "tessara/export.h"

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
