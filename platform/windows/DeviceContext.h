#pragma once

#include "platform/windows/Types.h"

using HDC = struct DeviceContextHandle*;

// What GetDeviceCaps reports.
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;

// The window's drawing context, or the screen's for null. Null on failure; otherwise it goes back through ReleaseDC.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC context);
int GetDeviceCaps(HDC context, int index);
