#pragma once

// The host's main window and what steers it.

#include "platform/windows/Types.h"

// Null while the host has no main frame.
HWND GetMorvFrameWind();
// The left navigation bar's width in pixels: 0 collapses it, 32767 gives it all the room it takes.
void SetNavBarWidth(int width);
// Brings one of the host's windows to the front, as its window menu does.
void ChooseWindow(HWND window);
// The icon-bar preferences dialog, over the parent given or the main frame.
void EditIconbarPreferences(HWND parent);
// The host's first-time-use step for apps.
void CallFTUForApps();
