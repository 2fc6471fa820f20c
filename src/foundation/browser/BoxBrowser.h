#pragma once

#include "platform/host/BrowserLib/AppShellBrowserBuilder.h"

// Opens the bare browser of a box in a pane (the left pane's eco box, the learn-and-support box): no bars, a fixed
// size, one window for its address, and its events reported to `callback`. Null texts are empty.
void LaunchBoxBrowser(const char* url, const char* browserName, const char* postData, AppShellBrowserCallback callback);

// Opens a named custom browser for a page of a window (the insights box, a set-up tasks page): no bars, one window for
// its address, a size the user cannot change. Without post data that option is left out.
void LaunchPageBrowser(const char* url, const char* browserName, const char* postData = nullptr);
