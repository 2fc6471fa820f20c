#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// Both give null when the host has no such window.
HWND WMFrontWindow();
HWND GetCurrentWindow();

// False, with the title untouched, when it cannot be read.
bool WMGetTitle(HWND window, Util::TString& title);
