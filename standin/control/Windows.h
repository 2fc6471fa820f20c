#pragma once

#include "platform/windows/Gdi.h"
#include "standin/control/Calls.h"

#include <map>
#include <optional>

namespace standin {

struct WindowMessage
{
    UINT message;
    WPARAM first;
    LPARAM second;

    bool operator==(const WindowMessage&) const = default;
};

// A region's outline, as CreatePolygonRgn was given it.
struct Polygon
{
    std::vector<POINT> points;
    int fillMode = ALTERNATE;

    // With ALTERNATE a point is inside when a ray from it crosses the outline an odd number of times; with WINDING when
    // the outline winds round it at all. Left and top edges are inside, right and bottom ones outside.
    bool Contains(POINT point) const;
    bool operator==(const Polygon&) const = default;
};

struct WindowClass
{
    UINT style = 0;
    HCURSOR cursor = nullptr;
    HBRUSH background = nullptr;
    HICON icon = nullptr;
};

// Windows have no frame here: the client area is the whole rectangle.
struct Window
{
    std::string name; // of the call that opened it, or of its window class
    std::string title;
    HWND parent = nullptr;
    RECT rect{}; // in screen coordinates, when not maximised
    bool visible = true;
    bool maximized = false;
    DWORD style = 0;
    DWORD extendedStyle = 0;
    void* record = nullptr;        // what the first extra value leads to: a form, a report
    std::optional<Polygon> region; // in window coordinates; none shows the whole rectangle
    std::vector<WindowMessage> messages;
};

struct Desktop
{
    RECT screen{0, 0, 1920, 1080};
    std::map<HWND, Window> windows; // in the order in which they were opened
    std::uintptr_t lastHandle = 0x1000;
    HWND main = nullptr;
    HWND front = nullptr; // also the host's current window
    int dpiX = 96;        // of the screen's device context
    int dpiY = 96;
    int bitsPerPixel = 32;
    std::vector<RECT> monitors;                              // none: the screen is the one monitor
    std::map<std::string, WindowClass, std::less<>> classes; // by the names that AfxRegisterWndClass gave
};

// True when the point, in screen coordinates, lies on what the window shows of itself.
bool ShowsPoint(HWND handle, POINT point);

HWND AddWindow(Window window);
// Null when the handle names no window.
Window* FindWindow(HWND handle);
// The latest open window of that name, or null.
HWND WindowNamed(std::string_view name);
// The client area of the host's main window, which lies at the screen's origin. Opened on first use.
HWND MainWindow();

// A child of `parent`, which need not be a known window, at a position within it.
HWND AddHostedWindow(std::string_view name, HWND parent, int x, int y, int width, int height);

// The whole body of a managed window's Launch. The call is journalled under `name`, and gives null when it fails.
template <class... Arguments>
HWND LaunchWindow(std::string_view name, HWND parent, int x, int y, int width, int height, const Arguments&... more)
{
    return Fails(name, parent, x, y, width, height, more...) ? nullptr
                                                             : AddHostedWindow(name, parent, x, y, width, height);
}

} // namespace standin
