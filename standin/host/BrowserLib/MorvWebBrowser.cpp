#include "platform/host/BrowserLib/MorvWebBrowser.h"

#include "standin/control/Calls.h"

#include <memory>
#include <vector>

using namespace standin;

namespace {

// The windows that own themselves live as long as the host.
struct OpenBrowsers
{
    std::vector<std::unique_ptr<MorvWebBrowser>> windows;
};

} // namespace

MorvWebBrowser* MorvWebBrowser::Create(HINSTANCE module, int resourceId, Callback callback, HWND parent, int position,
                                       bool modal, int flags)
{
    if (Fails("MorvWebBrowser::Create", module, resourceId, callback != nullptr, parent, position, modal, flags))
        return nullptr;
    return new MorvWebBrowser;
}

void MorvWebBrowser::SetStartingScreenOffset(int x, int y)
{
    Record("MorvWebBrowser::SetStartingScreenOffset", x, y);
}

int MorvWebBrowser::StartBrowsing(const char* address, int x, int y, int show, int width, int height)
{
    const int result = Ask("MorvWebBrowser::StartBrowsing", address, x, y, show, width, height).Or(0, -1);
    if (result == 0)
        The<OpenBrowsers>().windows.emplace_back(this);
    return result;
}

void MorvWebBrowser::NavigateEx(const char* url, const char* postData, const char* extra)
{
    Record("MorvWebBrowser::NavigateEx", url, postData, extra);
}
