#pragma once

#include "platform/windows/Types.h"

// The managed window in which the payments that arrived through the Vantor service are reconciled.
struct VantorReconcileFormWindow
{
    // The data text stays the caller's.
    static HWND Launch(HWND parent, int x, int y, int width, int height, BSTR data);
};
