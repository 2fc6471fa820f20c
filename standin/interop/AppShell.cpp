#include "platform/interop/AppShell.h"

#include "platform/interop/LASBox.h"
#include "standin/control/Calls.h"
#include "standin/control/Configuration.h"
#include "standin/control/ManagedTexts.h"
#include "standin/control/Windows.h"

using namespace standin;

bool AppShellInterop::LaunchPlugin(char* first, char* second)
{
    return Ask("AppShellInterop::LaunchPlugin", first, second).Or(true, false);
}

const wchar_t* MorvDTAppShellEnvironmentConfig::GetAppShellCurrentCloudEnvironment()
{
    return KeepManagedText(Ask("MorvDTAppShellEnvironmentConfig::GetAppShellCurrentCloudEnvironment"),
                           The<Installation>().appShellCloudEnvironment);
}

void EasyUpgraderInterop::StartEasyUpgrdr(BSTR text)
{
    Record("EasyUpgraderInterop::StartEasyUpgrdr", text);
}

void LASBoxMgr::SetBrowserGridFromLasBox(char* browserName)
{
    Record("LASBoxMgr::SetBrowserGridFromLasBox", browserName);
}

HWND EmployeeBenefitsCenterWindow::LaunchEmployeeBenefitsCenterTab(HWND parent, int x, int y, int width, int height)
{
    return LaunchWindow("EmployeeBenefitsCenterWindow::LaunchEmployeeBenefitsCenterTab", parent, x, y, width, height);
}
