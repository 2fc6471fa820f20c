#pragma once

// Native windows. A function that is given a handle of no window gives FALSE or 0 and leaves its outputs alone.

#include "platform/windows/Types.h"

using LONG_PTR = std::int64_t;
using LRESULT = std::int64_t;

struct POINT
{
    LONG x, y;

    bool operator==(const POINT&) const = default;
};

struct RECT
{
    LONG left, top, right, bottom;

    LONG Width() const { return right - left; }
    LONG Height() const { return bottom - top; }
    bool operator==(const RECT&) const = default;
};

// All four sides 0. FALSE for a null rectangle.
BOOL SetRectEmpty(RECT* rect);

inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMAXIMIZED = 3;
inline constexpr int SW_SHOW = 5;

inline constexpr UINT SWP_SHOWWINDOW = 0x40;

// Styles of a window class, and of a window.
inline constexpr UINT CS_VREDRAW = 0x1;
inline constexpr UINT CS_HREDRAW = 0x2;
inline constexpr UINT CS_DBLCLKS = 0x8;
inline constexpr UINT CS_NOCLOSE = 0x200;
inline constexpr DWORD WS_POPUP = 0x80000000;
inline constexpr DWORD WS_DISABLED = 0x08000000;
inline constexpr DWORD WS_BORDER = 0x00800000;
inline constexpr DWORD WS_DLGFRAME = 0x00400000;
inline constexpr DWORD WS_EX_NOACTIVATE = 0x08000000;

inline constexpr UINT WM_SYSCOMMAND = 0x112;
inline constexpr UINT WM_APP = 0x8000;
inline constexpr WPARAM SC_MAXIMIZE = 0xF030;

struct WINDOWPLACEMENT
{
    UINT length = sizeof(WINDOWPLACEMENT);
    UINT flags = 0;
    UINT showCmd = 0;
    POINT ptMinPosition{};
    POINT ptMaxPosition{};
    RECT rcNormalPosition{};
};

struct WINDOWINFO
{
    DWORD cbSize = sizeof(WINDOWINFO);
    RECT rcWindow{};
    RECT rcClient{};
    DWORD dwStyle = 0;
    DWORD dwExStyle = 0;
    BYTE unused[16]{};
};

BOOL IsWindow(HWND window);
// Null for a top-level window or one that is not known.
HWND GetParent(HWND window);
// Gives whether the window was visible before.
BOOL ShowWindow(HWND window, int command);
// Its children go with it.
BOOL DestroyWindow(HWND window);

// The window's rectangle is in screen coordinates; its client rectangle starts at (0, 0).
BOOL GetWindowRect(HWND window, RECT* rect);
BOOL GetClientRect(HWND window, RECT* rect);
BOOL ClientToScreen(HWND window, POINT* point);
BOOL ScreenToClient(HWND window, POINT* point);
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);

BOOL GetWindowPlacement(HWND window, WINDOWPLACEMENT* placement);
BOOL SetWindowPlacement(HWND window, const WINDOWPLACEMENT* placement);
BOOL GetWindowInfo(HWND window, WINDOWINFO* info);

// Index 0 is the window's first extra value.
LONG_PTR GetWindowLongPtrA(HWND window, int index);
LRESULT SendMessageA(HWND window, UINT message, WPARAM first, LPARAM second);
