#include "platform/interop/VantorReconcile.h"

#include "standin/control/Windows.h"

HWND VantorReconcileFormWindow::Launch(HWND parent, int x, int y, int width, int height, BSTR data)
{
    return standin::LaunchWindow("VantorReconcileFormWindow::Launch", parent, x, y, width, height, data);
}
