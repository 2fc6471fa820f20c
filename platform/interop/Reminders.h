#pragma once

// The managed reminders expander: a collapsible panel of the home page whose header the host sets.

#include "platform/windows/Types.h"

class RemindersWindow
{
public:
    // The header stays the caller's and may be null.
    static HWND LaunchReminderWPFExpander(HWND parent, int x, int y, int width, int height, BSTR header);
    static void UpdateExpanderHeader(BSTR header);
};
