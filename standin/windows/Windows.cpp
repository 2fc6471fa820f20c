/*
 * Answers the platform's window calls from a table of window records, without drawing anything.
 * AddWindow enters a record under a new handle, FindWindow looks it up, and Remove takes it out
 * together with its descendants. Most calls that read or change a window go through WithWindow,
 * which first lets Fails decide whether the call is to fail and then runs a small action on the
 * record. The table, the front window and the registered classes all live in the one Desktop, so
 * every call sees what the earlier ones did.
 */
#include "standin/control/Windows.h"

#include "platform/windows/CWnd.h"

#include <cstdio>

using namespace standin;

namespace {

struct TemporaryWindowObjects
{
    // A map leaves its elements in place when others are added, so pointers given out by
    // CWnd::FromHandle stay good.
    std::map<HWND, CWnd> objects;
};

// Adds in 64 bits, because int addition beyond its range is undefined, and only then narrows. With
// a 32-bit LONG, x = 2147483647 and width 1 give a right edge of -2147483648.
RECT RectAt(int x, int y, int width, int height)
{
    // Coordinates wrap round, as they do on the platform.
    return {x, y, static_cast<LONG>(std::int64_t{x} + width), static_cast<LONG>(std::int64_t{y} + height)};
}

// The stored rectangle is left alone while the window is maximized, so its normal place is not
// lost.
RECT ScreenRect(const Window& window)
{
    return window.maximized ? The<Desktop>().screen : window.rect;
}

// Runs the action on the window, unless the call is to fail or the handle names none.
template <class Action, class... Arguments>
BOOL WithWindow(std::string_view call, HWND handle, Action action, const Arguments&... arguments)
{
    // Fails is asked before the lookup, so it also gets calls with unknown handles. In either case
    // of failure the action does not run and the caller's output stays unchanged.
    Window* window = Fails(call, handle, arguments...) ? nullptr : FindWindow(handle);
    if (window)
        action(*window);
    return window != nullptr;
}

bool Remove(HWND handle)
{
    Desktop& desktop = The<Desktop>();
    if (!desktop.windows.erase(handle))
        return false;
    if (desktop.front == handle)
        desktop.front = nullptr;
    // Gathered first, because each Remove erases from the map that the loop walks through.
    std::vector<HWND> children;
    for (const auto& [other, window] : desktop.windows)
        if (window.parent == handle)
            children.push_back(other);
    // Recursion reaches grandchildren too. The window itself is already gone, so the descent ends.
    for (HWND child : children)
        Remove(child);
    return true;
}

} // namespace

namespace standin {

HWND AddWindow(Window window)
{
    Desktop& desktop = The<Desktop>();
    // Counted up before use, so a counter starting at 0 never yields the null handle.
    const auto handle = reinterpret_cast<HWND>(++desktop.lastHandle);
    desktop.windows.emplace(handle, std::move(window));
    return handle;
}

// The pointer leads into the table and must not be used after the window is removed.
Window* FindWindow(HWND handle)
{
    auto& windows = The<Desktop>().windows;
    const auto found = windows.find(handle);
    return found != windows.end() ? &found->second : nullptr;
}

HWND WindowNamed(std::string_view name)
{
    HWND latest = nullptr;
    // Runs to the end on purpose: of several windows with the same name the last in the table's
    // order is returned.
    for (const auto& [handle, window] : The<Desktop>().windows)
        if (window.name == name)
            latest = handle;
    return latest;
}

// Creates the main window on first use, filling the screen, and returns the same handle
// afterwards.
HWND MainWindow()
{
    Desktop& desktop = The<Desktop>();
    if (!desktop.main)
        desktop.main = AddWindow({.name = "main", .rect = desktop.screen});
    return desktop.main;
}

HWND AddHostedWindow(std::string_view name, HWND parent, int x, int y, int width, int height)
{
    const Window* host = FindWindow(parent);
    const RECT origin = host ? ScreenRect(*host) : RECT{};
    // RectAt serves here to add with wrap-around; the wanted corner is the result's right and
    // bottom. A host at 100, 50 and an offset of 10, 20 give 110, 70, and a size of 200 by 30 then
    // gives the edges 110, 70, 310, 100.
    const RECT position = RectAt(origin.left, origin.top, x, y);
    const RECT rect = RectAt(position.right, position.bottom, width, height);
    return AddWindow({.name = std::string(name), .parent = parent, .rect = rect});
}

} // namespace standin

BOOL IsWindow(HWND handle)
{
    return FindWindow(handle) != nullptr;
}

HWND GetParent(HWND handle)
{
    const Window* window = FindWindow(handle);
    return window ? window->parent : nullptr;
}

BOOL ShowWindow(HWND handle, int command)
{
    Note("ShowWindow", handle, command);
    Window* window = FindWindow(handle);
    // Returns whether the window was visible before, not whether the call worked. Every command
    // but SW_HIDE shows it.
    return window && std::exchange(window->visible, command != SW_HIDE);
}

BOOL DestroyWindow(HWND handle)
{
    Note("DestroyWindow", handle);
    return Remove(handle);
}

BOOL GetWindowRect(HWND handle, RECT* rect)
{
    return WithWindow("GetWindowRect", handle, [&](const Window& window) { *rect = ScreenRect(window); });
}

// Windows have no frame here, so the client area is as large as the whole window.
BOOL GetClientRect(HWND handle, RECT* rect)
{
    return WithWindow("GetClientRect", handle, [&](const Window& window) {
        *rect = {0, 0, ScreenRect(window).Width(), ScreenRect(window).Height()};
    });
}

// The client origin is the window's top left corner: in a window at 110, 70 the point 5, 5 becomes
// 115, 75. ScreenToClient subtracts the same corner.
BOOL ClientToScreen(HWND handle, POINT* point)
{
    return WithWindow("ClientToScreen", handle, [&](const Window& window) {
        *point = {point->x + ScreenRect(window).left, point->y + ScreenRect(window).top};
    });
}

BOOL ScreenToClient(HWND handle, POINT* point)
{
    return WithWindow("ScreenToClient", handle, [&](const Window& window) {
        *point = {point->x - ScreenRect(window).left, point->y - ScreenRect(window).top};
    });
}

BOOL SetWindowPos(HWND handle, HWND insertAfter, int x, int y, int width, int height, UINT flags)
{
    const auto move = [&](Window& window) {
        window.rect = RectAt(x, y, width, height);
        // Can only show the window; without the flag its visibility stays as it was.
        window.visible |= (flags & SWP_SHOWWINDOW) != 0;
    };
    return WithWindow("SetWindowPos", handle, move, insertAfter, x, y, width, height, flags);
}

BOOL GetWindowPlacement(HWND handle, WINDOWPLACEMENT* placement)
{
    return WithWindow("GetWindowPlacement", handle, [&](const Window& window) {
        placement->showCmd = window.maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
        // The normal rectangle even while maximized, so that SetWindowPlacement can restore both
        // parts.
        placement->rcNormalPosition = window.rect;
    });
}

BOOL SetWindowPlacement(HWND handle, const WINDOWPLACEMENT* placement)
{
    const auto place = [&](Window& window) {
        window.maximized = placement->showCmd == SW_SHOWMAXIMIZED;
        window.rect = placement->rcNormalPosition;
    };
    return WithWindow("SetWindowPlacement", handle, place, placement->showCmd);
}

BOOL GetWindowInfo(HWND handle, WINDOWINFO* info)
{
    // The caller must fill in cbSize beforehand. A wrong size ends the call before Fails is asked.
    return info->cbSize == sizeof *info && WithWindow("GetWindowInfo", handle, [&](const Window& window) {
               info->rcWindow = info->rcClient = ScreenRect(window);
               info->dwStyle = window.style;
               info->dwExStyle = window.extendedStyle;
           });
}

LONG_PTR GetWindowLongPtrA(HWND handle, int index)
{
    Window* window = Fails("GetWindowLongPtrA", handle, index) ? nullptr : FindWindow(handle);
    // Gives the address of the record field inside the table, not its value, so it holds only as
    // long as the window exists.
    return window && window->record && index == 0 ? reinterpret_cast<LONG_PTR>(&window->record) : 0;
}

LRESULT SendMessageA(HWND handle, UINT message, WPARAM first, LPARAM second)
{
    const auto deliver = [&](Window& window) {
        window.messages.push_back({message, first, second});
        // Maximizing is the one message with an effect; the others are only kept in the order they
        // came. The result is 0 even for an unknown handle.
        window.maximized |= message == WM_SYSCOMMAND && first == SC_MAXIMIZE;
    };
    WithWindow("SendMessageA", handle, deliver, message, first, second);
    return 0;
}

CWnd* CWnd::FromHandle(HWND handle)
{
    if (!handle)
        return nullptr;
    CWnd& object = The<TemporaryWindowObjects>().objects[handle];
    // Set on each call, because CWnd::DestroyWindow may have cleared it since the object was first
    // made.
    object.m_hWnd = handle;
    return &object;
}

BOOL CWnd::CreateEx(DWORD extendedStyle, const char* className, const char* title, DWORD style, int x, int y, int width,
                    int height, HWND owner, HANDLE menuOrId)
{
    if (Fails("CWnd::CreateEx", extendedStyle, className, title, style, x, y, width, height, owner, menuOrId))
        return FALSE;
    // The class name becomes the window's name, which is what WindowNamed searches for. The window
    // starts hidden, and its position is not offset by the owner's.
    m_hWnd = AddWindow({.name = Value(className).Text(),
                        .title = Value(title).Text(),
                        .parent = owner,
                        .rect = RectAt(x, y, width, height),
                        .visible = false,
                        .style = style,
                        .extendedStyle = extendedStyle});
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    // The member is cleared before the window goes, so a second call returns FALSE. The leading ::
    // selects the platform function; without it the method would call itself.
    return m_hWnd && ::DestroyWindow(std::exchange(m_hWnd, nullptr));
}

const char* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor, HBRUSH background, HICON icon)
{
    // Thrown as a pointer, in the manner of MFC, so handlers must catch a pointer.
    if (Fails("AfxRegisterWndClass", classStyle, cursor, background, icon))
        throw new CResourceException;
    // With 64-bit pointers printed as 0x and 16 digits the name takes at most 69 characters, which
    // fits.
    char name[96];
    std::snprintf(name, sizeof name, "Afx:%x:%p:%p:%p", classStyle, static_cast<void*>(cursor),
                  static_cast<void*>(background), static_cast<void*>(icon));
    auto& classes = The<Desktop>().classes;
    // The name is built from the arguments, so registering the same class again finds the existing
    // entry. The returned text is the entry's own key and lasts as long as the entry.
    return classes.try_emplace(name, WindowClass{classStyle, cursor, background, icon}).first->first.c_str();
}

BOOL SetRectEmpty(RECT* rect)
{
    if (!rect)
        return FALSE;
    *rect = {};
    return TRUE;
}
