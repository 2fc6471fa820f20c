// The learn-and-support box is a custom browser of the app shell; the employee-benefits centre opens beside it.

#include "platform/interop/Browser.h"
#include "platform/interop/LASBox.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Library.h"
#include "src/foundation/browser/BoxBrowser.h"
#include "tessara/foundation/Browser.h"

namespace {

// When the page cannot load, the host's own control takes the box's place again.
void HideTheBoxControl()
{
    const Library domain(LoadLibraryA("DomainLib.dll"));
    if (auto* hide = FindFunction<void()>(domain.Get(), "?hideWPFLASControl@SidebarLearnLinklistManager@@SAXXZ"))
        hide();
}

CEF_BROWSER_RETURN_CODE OnBoxBrowserEvent(CEF_BROWSER_EVENT_CODE event, std::string&, AppShellBrowser*)
{
    if (event == CEF_EV_ON_LOAD_ERROR)
        Guarded(
            [](const Failure& failure) {
                LogError("Exception on CEF_EV_ON_LOAD_ERROR event %s ",
                         failure.IsStandard() && !failure.what.empty() ? failure.what.c_str() : "Unknown exception");
            },
            HideTheBoxControl);
    return CEF_RC_HANDLED;
}

} // namespace

void LaunchCustomBrowserForLASBox(const char* url, char* browserName, char* postData)
{
    LASBoxMgr::SetBrowserGridFromLasBox(browserName);
    LaunchBoxBrowser(url, browserName, postData, OnBoxBrowserEvent);
}

void DisposeEcobox(char* name)
{
    MorvBrowserInterop::DisposeUserControl(name);
}

void DisposeLasbox(char* name) __attribute__((alias("DisposeEcobox")));

HWND LaunchEmployeeBenefitsCenter(HWND parent, int x, int y, int width, int height)
{
    return EmployeeBenefitsCenterWindow::LaunchEmployeeBenefitsCenterTab(parent, x, y, width, height);
}
