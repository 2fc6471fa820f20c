#include "platform/host/CommandsUiLib/WindowManager.h"

#include "standin/control/Windows.h"

using namespace standin;

HWND WMFrontWindow()
{
    return Ask("WMFrontWindow").Or(The<Desktop>().front);
}

HWND GetCurrentWindow()
{
    return Ask("GetCurrentWindow").Or(The<Desktop>().front);
}

bool WMGetTitle(HWND handle, Util::TString& title)
{
    const Window* window = Fails("WMGetTitle", handle) ? nullptr : FindWindow(handle);
    if (window)
        title = window->title.c_str();
    return window != nullptr;
}

bool LeftNavBarClicked(bool fromKeyboard, short key)
{
    return Ask("LeftNavBarClicked", fromKeyboard, key).Or(true);
}
