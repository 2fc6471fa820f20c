#pragma once

// Drawing's side of windows: device contexts and their capabilities, regions, stock objects and cursors.
// A region is its maker's to delete, until SetWindowRgn gives it to a window, which deletes it when it is done with it.

#include "platform/windows/Windows.h"

using HGDIOBJ = void*;
using HDC = struct DeviceContextHandle*;
using HRGN = struct RegionHandle*;
using HBRUSH = struct BrushHandle*;
using HCURSOR = struct CursorHandle*;
using HICON = struct IconHandle*;

// For null, the screen's. Each context needs a ReleaseDC of its own.
HDC GetDC(HWND window);
int ReleaseDC(HWND window, HDC context);

inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr int BITSPIXEL = 12;
inline constexpr int LOGPIXELSX = 88; // dots per inch across
inline constexpr int LOGPIXELSY = 90; // and down
// A context of a device by its driver's name, "DISPLAY" for the screen. Null for another. Each needs a DeleteDC.
HDC CreateDCA(const char* driver, const char* device, const char* port, const void* mode);
BOOL DeleteDC(HDC context);

// 0 for an unknown index or context.
int GetDeviceCaps(HDC context, int index);

// number * numerator / denominator, worked in 64 bits and rounded half away from zero. -1 when the denominator is 0 or
// the result does not fit in an int.
int MulDiv(int number, int numerator, int denominator);

inline constexpr int ALTERNATE = 1;
inline constexpr int WINDING = 2;
// Null when it cannot be made: fewer than two points, or an unknown fill mode.
HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
BOOL PtInRegion(HRGN region, int x, int y);
// For a region, a brush or a font. Stock objects are never deleted, and deleting one does nothing.
BOOL DeleteObject(HGDIOBJ object);

// Window coordinates: (0, 0) is the window's top-left corner. The window takes the region on success only; null takes
// its region away. Nonzero on success.
int SetWindowRgn(HWND window, HRGN region, BOOL redraw);

inline constexpr int WHITE_BRUSH = 0;
inline constexpr int BLACK_BRUSH = 4;
inline constexpr int NULL_BRUSH = 5;
HGDIOBJ GetStockObject(int object);

inline const char* const IDC_ARROW = reinterpret_cast<const char*>(32512);
// Only the system's cursors, with a null instance; null for any other.
HCURSOR LoadCursorA(HINSTANCE instance, const char* name);
