#pragma once

#include "platform/windows/Windows.h"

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
    void GetClientRect(RECT* rect) const { ::GetClientRect(m_hWnd, rect); }
    BOOL DestroyWindow();

private:
    HWND m_hWnd = nullptr;
};
