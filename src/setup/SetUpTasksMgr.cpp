// The set-up tasks window: its launchers, the callbacks it is handed and the window handle the managed side keeps.

#include "platform/interop/SetUpTasks.h"
#include "src/setup/SetUpTasksCommands.h"
#include "tessara/setup.h"
#include "tessara/setup/SetUpTasksDataMgr.h"

namespace {

// Only stored and handed back, without a check that the window still exists; null until
// SetParentWindowHandle is called.
HWND g_parentWindow = nullptr;

void OnSetUpTasksLoadDataCommandEvent()
{
    SetUpTasksDataMgr::LoadSetupTasksData();
}

void OnSetUpTasksSetPosition()
{
    SetUpTasksDataMgr::SetupTasksSetPosition();
}

void RegisterWithWindow()
{
    // Has to run before the launch, so that the callbacks are in place when the window asks for
    // its data or its position. Each launch that calls this registers the same functions again.
    RegisterForExecuteMorvCommandSetUpTasks(OnExecuteMorvCommand);
    RegisterForSetUpTasksLoadDataCommandEvent(OnSetUpTasksLoadDataCommandEvent);
    RegisterForSetPosition(OnSetUpTasksSetPosition);
    SetUpTasksDataMgr::InitViewModelEvents();
}

} // namespace

TESSARA_EXPORT HWND LaunchSetUpUIFromESI(HWND parent, int x, int y, int width, int height)
{
    RegisterWithWindow();
    // The two flags are true, false here, false, false in LaunchSetUpUINotFromESI and false, true
    // in LaunchImportLeadsFromSetup.
    return SetUpTasksWindow::Launch(parent, x, y, width, height, true, false);
}

TESSARA_EXPORT HWND LaunchSetUpUINotFromESI(HWND parent, int x, int y, int width, int height)
{
    RegisterWithWindow();
    return SetUpTasksWindow::Launch(parent, x, y, width, height, false, false);
}

TESSARA_EXPORT HWND LaunchSetUpMarketingPage(HWND parent, int x, int y, int width, int height)
{
    RegisterWithWindow();
    return SetUpTasksWindow::LaunchMarketingPage(parent, x, y, width, height, false);
}

TESSARA_EXPORT HWND LaunchSetUpMarketingPageShowProgress(HWND parent, int x, int y, int width, int height)
{
    RegisterWithWindow();
    return SetUpTasksWindow::LaunchMarketingPage(parent, x, y, width, height, true);
}

TESSARA_EXPORT HWND LaunchImportLeadsFromSetup(HWND parent, int x, int y, int width, int height)
{
    // Unlike the other launchers here, this one does not call RegisterWithWindow.
    return SetUpTasksWindow::Launch(parent, x, y, width, height, false, true);
}

TESSARA_EXPORT void getData()
{
    // Refreshes the counts only; the name lists travel through the load callback.
    SetUpTasksDataMgr::UpdateViewModel();
}

TESSARA_EXPORT void SetParentWindowHandle(HWND window)
{
    g_parentWindow = window;
}

TESSARA_EXPORT HWND GetParentWindowHandle()
{
    return g_parentWindow;
}
