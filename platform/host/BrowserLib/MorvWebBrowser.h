#pragma once

// The host's classic browser window, for pages that the embedded browser cannot show.

#include "platform/windows/Types.h"

class MorvWebBrowser
{
public:
    using Callback = void (*)(MorvWebBrowser* browser, int event);

    // Null when the window object cannot be made. Once StartBrowsing succeeds the window owns itself; before that,
    // the caller deletes it.
    static MorvWebBrowser* Create(HINSTANCE module, int resourceId, Callback callback, HWND parent, int position,
                                  bool modal, int flags);
    virtual ~MorvWebBrowser() = default;

    void SetStartingScreenOffset(int x, int y);
    // 0 when the window opened.
    int StartBrowsing(const char* address, int x, int y, int show, int width, int height);
    void NavigateEx(const char* url, const char* postData, const char* extra);
    // The browser's window once it is browsing; null before, and after the window has closed.
    HWND GetSafeHwnd() const;

private:
    MorvWebBrowser() = default;
};
