#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// Both give null when the host has no such window.
HWND WMFrontWindow();
HWND GetCurrentWindow();

// False, with the title untouched, when it cannot be read.
bool WMGetTitle(HWND window, Util::TString& title);

// What the host does with a key pressed on the left bar of a form. True when it was handled.
bool LeftNavBarClicked(bool fromKeyboard, short key);
