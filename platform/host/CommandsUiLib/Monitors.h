#pragma once

#include "platform/windows/Windows.h"

inline constexpr UINT MONITOR_CLIP = 0x0;     // move the rectangle inside the monitor, keeping its size
inline constexpr UINT MONITOR_CENTER = 0x1;   // centre it on the monitor
inline constexpr UINT MONITOR_WORKAREA = 0x2; // use the monitor's work area rather than all of it

// Fits the rectangle to the monitor that holds most of it, or to the nearest one when it lies on none.
void ClipOrCenterRectToMonitor(RECT* rect, UINT flags);
