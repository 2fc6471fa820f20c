// Coordinates for the screen, from the 96-DPI units in which the host lays its windows out.

#include "platform/windows/Gdi.h"
#include "platform/windows/XTPDpi.h"
#include "tessara/foundation.h"

namespace {

int Scale(int value, int (CXTPDpi::*dpiOf)() const)
{
    CXTPDpi* dpi = XTPDpiHelper();
    dpi->_Init();
    const int screenDpi = (dpi->*dpiOf)();
    if (dpi->IsDpiBlocked() || screenDpi <= CXTPDpi::m_iDefaultDpi)
        return value;
    return MulDiv(value, screenDpi, CXTPDpi::m_iDefaultDpi);
}

} // namespace

TESSARA_EXPORT int ScaleX(int x)
{
    return Scale(x, &CXTPDpi::GetDPIX);
}

TESSARA_EXPORT int ScaleY(int y)
{
    return Scale(y, &CXTPDpi::GetDPIY);
}
