#pragma once

// The reminders expander and the sticky note of the home page. Nothing here catches what the windows throw.

#include "platform/windows/Types.h"
#include "tessara/centres/StickyNoteDataMgr.h"
#include "tessara/export.h"

// A null header reaches the expander as a null text.
TESSARA_EXPORT HWND LaunchReminderWPFExpander(HWND parent, int x, int y, int width, int height, const char* header);
TESSARA_EXPORT void UpdateExpanderHeader(const char* header);

TESSARA_EXPORT HWND LaunchStickyNoteUI(HWND parent, int x, int y, int width, int height);
