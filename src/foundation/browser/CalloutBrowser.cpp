// A modal browser shown as a callout under one control of the host's current form.

#include "platform/host/CommandsUiLib/Monitors.h"
#include "platform/interop/Browser.h"
#include "platform/windows/XTPDpi.h"
#include "src/foundation/FrontForm.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/Owner.h"
#include "src/foundation/browser/AppshellOverlayWnd.h"
#include "tessara/foundation/Browser.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// The managed browser takes the corners in 96-DPI units, but only the right edge and the top are converted: it reads
// the rectangle as it has always been sent.
RECT ForTheBrowser(RECT rect)
{
    CXTPDpi* dpi = XTPDpiHelper();
    dpi->_Init();
    if (!dpi->IsDpiBlocked())
    {
        rect.right = MulDiv(rect.right, CXTPDpi::m_iDefaultDpi, dpi->GetDPIX());
        rect.top = MulDiv(rect.top, CXTPDpi::m_iDefaultDpi, dpi->GetDPIY());
    }
    return rect;
}

// The request's sizes come from a page: a negative one is none, and a far edge stays within the coordinates' range
// however large the size.
LONG FarEdge(LONG edge, int size)
{
    const std::int64_t reach = std::int64_t{edge} + std::max(size, 0);
    return static_cast<LONG>(std::min<std::int64_t>(reach, std::numeric_limits<LONG>::max()));
}

} // namespace

void LaunchBrowserAsModalCallOut(std::string launch)
{
    Guarded("AppshellV2: MorvBrowserBridge: Error during Launch of Browser as Modal.", [&] {
        const auto request = ReadJson(launch);
        const auto controlId = request.get_optional<int>("CalloutControlId");
        if (!controlId)
        {
            LogError("AppshellV2: MorvBrowserBridge: Mandatory parameters are not preset");
            return;
        }
        LogTrace("AppshellV2: Got Control ID value");

        const HWND window = GetCurrentWindow();
        FormWinTag* form = RecordOf(window);
        const int width = request.get_optional<int>("Width").value_or(0);
        const int height = request.get_optional<int>("Height").value_or(0);
        LogTrace("Calling Create Overlay Window");

        // The arrow must not outlive the callout, however the launch ends.
        CAppShellOverlayWnd& overlay = CAppShellOverlayWnd::Instance();
        const ScopeExit clearOverlay([&] {
            LogTrace("Clearing overlay effect");
            overlay.CloseOverlayWindow();
        });
        if (!overlay.CreateOverlayWindow(*controlId, window, form, width))
            LogError("Error: Unable to create callout window");

        RECT rect{overlay.x, overlay.y, FarEdge(overlay.x, width), FarEdge(overlay.y, height)};
        ClipOrCenterRectToMonitor(&rect, 0);
        rect = ForTheBrowser(rect);
        Util::TString corners;
        corners.Format("%d,%d,%d,%d", rect.left, rect.top, rect.right, rect.bottom);
        LogTrace("AppshellV2: Calling LaunchBrowserAsModalCallout");
        MorvBrowserInterop::LaunchBrowserAsModalCallOut(launch.c_str(), corners.c_str());
    });
}
