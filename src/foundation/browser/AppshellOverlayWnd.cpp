#include "src/foundation/browser/AppshellOverlayWnd.h"

#include "src/foundation/Guard.h"
#include "src/foundation/Owner.h"
#include "tessara/foundation/OverlayWnd.h"

namespace {

constexpr int kBrowserWidth = 630;
constexpr int kHangerHeight = 13;
// Half the width of the arrow's base, and its height.
constexpr LONG kArrowHalfWidth = 15;

CAppShellOverlayWnd g_overlay;

void DeleteRegion(HRGN region)
{
    DeleteObject(region);
}

} // namespace

int COverlayWnd::GetBrowserWidth()
{
    return kBrowserWidth;
}

int COverlayWnd::GetHeightOfHanger()
{
    return kHangerHeight;
}

CAppShellOverlayWnd& CAppShellOverlayWnd::Instance()
{
    return g_overlay;
}

int CAppShellOverlayWnd::CreateOverlayWindow(int controlId, HWND window, FormWinTag* form, int calloutWidth)
{
    return Guarded(0, "Error: Exception while creating callout window", [&] {
        if (controlId < 1 || !IsWindow(window) || !form)
            return 0;
        const FormObjTag* control = FormWinGetObjHandle(form, static_cast<short>(controlId));
        if (!control)
        {
            LogError("Error: Unable to get handle to control.");
            return 0;
        }

        // The callout is centred under the control, and never quite at the screen's left edge.
        const RECT& rect = control->rect;
        POINT anchor{rect.left, rect.bottom};
        ClientToScreen(window, &anchor);
        x = anchor.x + rect.Width() / 2 - calloutWidth / 2;
        if (x < 0)
            x = 1;
        y = anchor.y + COverlayWnd::GetHeightOfHanger();
        return ShowArrow(rect, anchor, window);
    });
}

// The arrow's window covers the control's size below it, but shows only an upward triangle whose tip touches the
// control's bottom edge at the window's middle. Its last rows lie over the callout.
int CAppShellOverlayWnd::ShowArrow(const RECT& control, POINT anchor, HWND window)
{
    m_hanger.x = anchor.x;
    m_hanger.y = anchor.y;
    const char* windowClass =
        AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_NOCLOSE, LoadCursorA(nullptr, IDC_ARROW),
                            static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), nullptr);
    if (!m_hanger.CreateEx(WS_EX_NOACTIVATE, windowClass, "", WS_POPUP | WS_DISABLED | WS_BORDER | WS_DLGFRAME,
                           anchor.x, anchor.y, control.Width(), control.Height(), window, nullptr))
        return 0;

    RECT client{};
    m_hanger.GetClientRect(&client);
    const LONG middle = client.Width() / 2;
    const POINT arrow[] = {
        {middle, 0}, {middle - kArrowHalfWidth, kArrowHalfWidth}, {middle + kArrowHalfWidth, kArrowHalfWidth}};
    // The window takes the region over only when it accepts it.
    Owner<HRGN, DeleteRegion> region(CreatePolygonRgn(arrow, 3, WINDING));
    if (m_hanger.SetWindowRgn(region.Get(), TRUE))
        static_cast<void>(region.Detach());
    m_hanger.ShowWindow(SW_SHOW);
    return 1;
}

int CAppShellOverlayWnd::CloseOverlayWindow()
{
    if (m_hanger.GetSafeHwnd())
    {
        m_hanger.ShowWindow(SW_HIDE);
        m_hanger.DestroyWindow();
    }
    return 0;
}
