#pragma once

#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/host/UtilitiesLib/TString.h"

// Both give null when the host has no such window.
HWND WMFrontWindow();
HWND GetCurrentWindow();

// The kind of window FindOurWindow looks for.
inline constexpr short kFormWindows = 10;
// The form that shows transactions of the type, and which instance of it the next one would be.
void TViewToForm(TViewType type, short& formId, short& instance);
// The open window of that kind, form and instance, or null.
HWND FindOurWindow(short kind, short formId, short instance);

// False, with the title untouched, when it cannot be read.
bool WMGetTitle(HWND window, Util::TString& title);

// What the host does with a key pressed on the left bar of a form. True when it was handled.
bool LeftNavBarClicked(bool fromKeyboard, short key);
