// The host and the managed windows drive the embedded browser through these. Each export makes one call of the
// managed browser, and a failure there is logged and answered with the export's own neutral value.

#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/interop/Browser.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Settings.h"
#include "tessara/foundation/Browser.h"

namespace {

constexpr const char* kSwitches = "MorvBrowserPlatform";

void ClearCacheWhenAllowed()
{
    if (IsSwitchOn(kSwitches, "isBrowserClearCacheEnabled"))
        MorvBrowserInterop::ClearCache();
}

// The browser keeps what it has fetched for one company only.
class ClearCacheOnSystemClose : public CNotify<CNotifyDataCloseSystem>
{
    void OnNotify(const CNotifyDataCloseSystem&) override
    {
        Guarded("MorvBrowserBridge: Error during ClearCache on System close", ClearCacheWhenAllowed);
    }
};

ClearCacheOnSystemClose g_clearCacheOnSystemClose;

} // namespace

void AppShellClearCache()
{
    Guarded("MorvBrowserBridge: Error during ClearCache", ClearCacheWhenAllowed);
}

void ShutdownBrowser()
{
    Guarded("MorvBrowserBridge: Error during ShutdownBrowser", [] {
        if (!IsSwitchOn(kSwitches, "isKillswitchEnabled") && IsSwitchOn(kSwitches, "isBrowserShutdownEnabled"))
            MorvBrowserInterop::ShutdownBrowser();
    });
}

void InitializeMorvaneBrowserPlatform()
{
    Guarded("AppshellV2: MorvBrowserBridge: Error during InitializeMorvaneBrowserPlatform",
            MorvBrowserInterop::InitializeMorvaneBrowserPlatform);
}

bool IsAppShellV2Enabled()
{
    return Guarded(true, "AppshellV2: MorvBrowserBridge: Error during GetAppShellV2Switch",
                   MorvBrowserInterop::IsAppShellV2Enabled);
}

bool CreateCustomBrowser(std::string first, std::string second)
{
    return Guarded(false, "AppshellV2: MorvBrowserBridge: Error during CreateEcoLASBrowser.", [&] {
        LogTrace("AppshellV2: Calling CreateEcoLASBrowser");
        return MorvBrowserInterop::CreateCustomBrowser(first.c_str(), second.c_str());
    });
}

void DisposeUserControl(std::string name)
{
    Guarded("AppshellV2: MorvBrowserBridge: Error during RemoveControlAndDispose",
            [&] { MorvBrowserInterop::DisposeUserControl(name.c_str()); });
}

wchar_t* EvaluateJavaScript(std::string browser, std::string script)
{
    return Guarded<wchar_t*>(nullptr, "AppshellV2: MorvBrowserBridge: Error during Evaluate of JavaScript",
                             [&] { return MorvBrowserInterop::EvaluateJavaScript(browser.c_str(), script.c_str()); });
}

void ExecuteJavaScript(std::string browser, std::string script)
{
    Guarded("AppshellV2: MorvBrowserBridge: Error during Invoking of JavaScript",
            [&] { MorvBrowserInterop::ExecuteJavaScript(browser.c_str(), script.c_str()); });
}

bool OnPreClose(std::string name)
{
    return Guarded(true, "AppshellV2: MorvBrowserBridge: Error during Invoking of OnPreClose",
                   [&] { return MorvBrowserInterop::OnPreClose(name.c_str()); });
}

void LaunchBrowserAsModal(std::string launch)
{
    Guarded("AppshellV2: MorvBrowserBridge: Error during Launch of Browser as Modal.", [&] {
        LogTrace("AppshellV2: Calling LaunchBrowserAsModal");
        MorvBrowserInterop::LaunchBrowserAsModal(launch.c_str());
    });
}

HWND LaunchBrowserMDI(HWND parent, int x, int y, int width, int height, const char* launch)
{
    return Guarded<HWND>(nullptr, "AppshellV2: MorvBrowserBridge: Error during Launch of Browser as MDI.", [&] {
        LogTrace("AppshellV2: Calling LaunchBrowserAsMDI");
        return MorvBrowserInterop::LaunchBrowserAsMDI(parent, x, y, width, height, launch);
    });
}

void doMorvDTODHydration(const char* first, const char* second, int number, const char* third)
{
    Guarded("MorvBrowserBridge: Error during doMorvDTODHydration",
            [&] { MorvBrowserODHydrationInterop::DoMorvDTODHydration(first, second, number, third); });
}

void doMorvDTODHydrationAsync(const char* first, const char* second, int number, const char* third)
{
    Guarded("MorvBrowserBridge: Error during doMorvDTODHydrationAsync",
            [&] { MorvBrowserODHydrationInterop::DoMorvDTODHydrationAsync(first, second, number, third); });
}
