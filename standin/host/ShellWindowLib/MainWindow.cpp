#include "platform/host/ShellWindowLib/MainWindow.h"

#include "standin/control/Calls.h"
#include "standin/control/Windows.h"

using namespace standin;

HWND GetMorvFrameWind()
{
    return Record("GetMorvFrameWind").Or(MainWindow());
}

void SetNavBarWidth(int width)
{
    Record("SetNavBarWidth", width);
}

void ChooseWindow(HWND window)
{
    Record("ChooseWindow", window);
}

void EditIconbarPreferences(HWND parent)
{
    Record("EditIconbarPreferences", parent);
}

void CallFTUForApps()
{
    Record("CallFTUForApps");
}
