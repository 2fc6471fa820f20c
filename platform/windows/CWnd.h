#pragma once

#include "platform/windows/Gdi.h"

#include <exception>

// The framework's object for a native window.
class CWnd
{
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    virtual ~CWnd() = default;

    // The object stays the framework's. Null for a null handle.
    static CWnd* FromHandle(HWND window);

    HWND GetSafeHwnd() const { return m_hWnd; }

    // The window starts hidden. The position is in screen coordinates.
    BOOL CreateEx(DWORD extendedStyle, const char* className, const char* title, DWORD style, int x, int y, int width,
                  int height, HWND owner, HANDLE menuOrId);
    BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
    int SetWindowRgn(HRGN region, BOOL redraw) { return ::SetWindowRgn(m_hWnd, region, redraw); }
    void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
    BOOL DestroyWindow();

private:
    HWND m_hWnd = nullptr;
};

// The framework's exception for a resource, such as a window class, that the system would not give.
class CResourceException : public std::exception
{
public:
    const char* what() const noexcept override { return "resource exception"; }
};

// The name of a window class with these traits, registered on first use. The text stays the framework's.
// Throws CResourceException* when the class cannot be registered.
const char* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr, HBRUSH background = nullptr,
                                HICON icon = nullptr);
