#pragma once

#include "platform/host/BrowserLib/AppShellBrowserBuilder.h"

#include <string>
#include <utility>
#include <vector>

namespace standin {

// The embedded browsers that the host has opened, each with its options in the order they were given.
struct AppShellBrowsers
{
    struct Launched
    {
        std::vector<std::pair<std::string, std::string>> options;
        AppShellBrowserCallback callback = nullptr;
    };

    std::vector<Launched> launched;
};

// As the browser reports an event: calls the latest browser's callback. Throws when it has none.
CEF_BROWSER_RETURN_CODE RaiseBrowserEvent(CEF_BROWSER_EVENT_CODE event, std::string data = {});

// The event that the host's classic browser window reports when it closes.
inline constexpr int kClassicBrowserClosed = 500;
// As the latest classic browser window reports an event (closing its window first for kClassicBrowserClosed). Throws
// when none is open.
void RaiseClassicBrowserEvent(int event);

} // namespace standin
