#include "platform/interop/MultiMonitor.h"

#include "standin/control/Calls.h"
#include "standin/control/MultiMonitor.h"

using namespace standin;

bool MultiMonitorWindow::LaunchMultiMonitorSelectionWindow(const char* monitors)
{
    return Ask("MultiMonitorWindow::LaunchMultiMonitorSelectionWindow", monitors).Or(true, false);
}

char* MultiMonitorWindow::GetSelectedMonitors()
{
    Record("MultiMonitorWindow::GetSelectedMonitors");
    return The<MultiMonitor>().selectedMonitors.data();
}

int MultiMonitorWindow::GetCanvasSize()
{
    return Ask("MultiMonitorWindow::GetCanvasSize").Or(The<MultiMonitor>().canvasSize, 0);
}

bool MultiMonitorWindow::ShowBlindSpotWindow()
{
    return Ask("MultiMonitorWindow::ShowBlindSpotWindow").Or(true, false);
}

bool MultiMonitorWindow::InstallWpfHook()
{
    return Ask("MultiMonitorWindow::InstallWpfHook").Or(true, false);
}
