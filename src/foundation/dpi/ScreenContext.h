#pragma once

#include "platform/windows/Gdi.h"
#include "src/foundation/Owner.h"

inline void ReleaseScreenContext(HDC screen)
{
    ReleaseDC(nullptr, screen);
}

// The whole screen's device context, given back however its holder leaves. Null when the screen has none to lend.
using ScreenContext = Owner<HDC, ReleaseScreenContext>;

inline ScreenContext TakeScreenContext()
{
    return ScreenContext(GetDC(nullptr));
}
