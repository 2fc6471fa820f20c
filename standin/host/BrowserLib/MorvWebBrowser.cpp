#include "platform/host/BrowserLib/MorvWebBrowser.h"

#include "platform/windows/Windows.h"
#include "standin/control/Browsers.h"
#include "standin/control/Calls.h"
#include "standin/control/Windows.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

using namespace standin;

namespace {

// The windows that own themselves live as long as the host; each with what it tells its events to, and its window
// while it is open.
struct OpenBrowsers
{
    struct Open
    {
        std::unique_ptr<MorvWebBrowser> browser;
        HWND window = nullptr;
    };

    std::vector<Open> windows;
    std::map<const MorvWebBrowser*, MorvWebBrowser::Callback> callbacks;
};

} // namespace

namespace standin {

void RaiseClassicBrowserEvent(int event)
{
    auto& open = The<OpenBrowsers>();
    if (open.windows.empty())
        throw std::logic_error("no classic browser is open");
    OpenBrowsers::Open& latest = open.windows.back();
    const MorvWebBrowser::Callback callback = open.callbacks[latest.browser.get()];
    if (event == kClassicBrowserClosed && latest.window)
    {
        DestroyWindow(latest.window);
        latest.window = nullptr;
    }
    if (callback)
        callback(latest.browser.get(), event);
}

} // namespace standin

MorvWebBrowser* MorvWebBrowser::Create(HINSTANCE module, int resourceId, Callback callback, HWND parent, int position,
                                       bool modal, int flags)
{
    if (Fails("MorvWebBrowser::Create", module, resourceId, callback != nullptr, parent, position, modal, flags))
        return nullptr;
    auto* browser = new MorvWebBrowser;
    The<OpenBrowsers>().callbacks[browser] = callback;
    return browser;
}

void MorvWebBrowser::SetStartingScreenOffset(int x, int y)
{
    Record("MorvWebBrowser::SetStartingScreenOffset", x, y);
}

int MorvWebBrowser::StartBrowsing(const char* address, int x, int y, int show, int width, int height)
{
    const int result = Ask("MorvWebBrowser::StartBrowsing", address, x, y, show, width, height).Or(0, -1);
    if (result == 0)
        The<OpenBrowsers>().windows.push_back(
            {std::unique_ptr<MorvWebBrowser>(this), AddWindow({.name = "MorvWebBrowser"})});
    return result;
}

HWND MorvWebBrowser::GetSafeHwnd() const
{
    for (const auto& open : The<OpenBrowsers>().windows)
        if (open.browser.get() == this)
            return open.window;
    return nullptr;
}

void MorvWebBrowser::NavigateEx(const char* url, const char* postData, const char* extra)
{
    Record("MorvWebBrowser::NavigateEx", url, postData, extra);
}
