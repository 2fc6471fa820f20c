#pragma once

// The windows of the home page. Narrow text is in the system code page; a comment says who frees a returned text.

#include "platform/windows/Types.h"
#include "tessara/centres/CalendarDataHelper.h"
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
