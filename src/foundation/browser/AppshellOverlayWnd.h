#pragma once

#include "platform/host/FormsLib/FormWin.h"
#include "platform/windows/CWnd.h"

// The arrow that points from a control down to its callout. Its window exists only while the callout is shown.
class CHangerWnd : public CWnd
{
public:
    int x = 0; // the window's position on the screen
    int y = 0;
};

// Places a callout under a control of a form, and draws its arrow.
class CAppShellOverlayWnd
{
public:
    // The one overlay, which keeps the last callout's position.
    static CAppShellOverlayWnd& Instance();

    // Works out where a callout of that width hangs under the control, and shows the arrow. 1 when the arrow is
    // shown; 0 when the control cannot be found, and the position is then that of the last callout; 0 also when the
    // arrow cannot be made, with the new position kept.
    int CreateOverlayWindow(int controlId, HWND window, FormWinTag* form, int calloutWidth);
    // Takes the arrow away, if there is one. Always 0.
    int CloseOverlayWindow();

    // The callout's top left corner on the screen; (0, 0) before the first.
    int x = 0;
    int y = 0;

private:
    int ShowArrow(const RECT& control, POINT anchor, HWND window);

    CHangerWnd m_hanger;
};
