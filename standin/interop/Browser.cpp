#include "platform/interop/Browser.h"

#include "platform/windows/CodePage.h"
#include "standin/control/Browser.h"
#include "standin/control/Windows.h"

using namespace standin;

void MorvBrowserInterop::InitializeMorvaneBrowserPlatform()
{
    Record("MorvBrowserInterop::InitializeMorvaneBrowserPlatform");
}

void MorvBrowserInterop::ShutdownBrowser()
{
    Record("MorvBrowserInterop::ShutdownBrowser");
}

void MorvBrowserInterop::ClearCache()
{
    Record("MorvBrowserInterop::ClearCache");
}

bool MorvBrowserInterop::IsAppShellV2Enabled()
{
    return Record("MorvBrowserInterop::IsAppShellV2Enabled").Or(true);
}

bool MorvBrowserInterop::CreateCustomBrowser(const char* first, const char* second)
{
    return Ask("MorvBrowserInterop::CreateCustomBrowser", first, second).Or(true, false);
}

void MorvBrowserInterop::DisposeUserControl(const char* name)
{
    Record("MorvBrowserInterop::DisposeUserControl", name);
}

wchar_t* MorvBrowserInterop::EvaluateJavaScript(const char* browser, const char* script)
{
    const Reply reply = Record("MorvBrowserInterop::EvaluateJavaScript", browser, script);
    if (!reply.Scripted() || reply.Output<Value>(0).IsNull())
        return nullptr;
    auto& answer = The<Browser>().evaluated;
    answer = WideFromAnsi(reply.Output<std::string>(0));
    return answer.data();
}

void MorvBrowserInterop::ExecuteJavaScript(const char* browser, const char* script)
{
    Record("MorvBrowserInterop::ExecuteJavaScript", browser, script);
}

bool MorvBrowserInterop::OnPreClose(const char* name)
{
    return Record("MorvBrowserInterop::OnPreClose", name).Or(true);
}

bool MorvBrowserInterop::LaunchBrowserAsModal(const char* launch)
{
    return Ask("MorvBrowserInterop::LaunchBrowserAsModal", launch).Or(true, false);
}

bool MorvBrowserInterop::LaunchBrowserAsModalCallOut(const char* launch, const char* rectangle)
{
    return Ask("MorvBrowserInterop::LaunchBrowserAsModalCallOut", launch, rectangle).Or(true, false);
}

HWND MorvBrowserInterop::LaunchBrowserAsMDI(HWND parent, int x, int y, int width, int height, const char* launch)
{
    return LaunchWindow("MorvBrowserInterop::LaunchBrowserAsMDI", parent, x, y, width, height, launch);
}

void MorvBrowserODHydrationInterop::DoMorvDTODHydration(const char* first, const char* second, int number,
                                                        const char* third)
{
    Record("MorvBrowserODHydrationInterop::DoMorvDTODHydration", first, second, number, third);
}

void MorvBrowserODHydrationInterop::DoMorvDTODHydrationAsync(const char* first, const char* second, int number,
                                                             const char* third)
{
    Record("MorvBrowserODHydrationInterop::DoMorvDTODHydrationAsync", first, second, number, third);
}
