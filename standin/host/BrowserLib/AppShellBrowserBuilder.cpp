#include "platform/host/BrowserLib/AppShellBrowserBuilder.h"

#include "standin/control/Browsers.h"
#include "standin/control/Calls.h"

#include <stdexcept>

using namespace standin;

struct AppShellBrowserBuilder::Options
{
    AppShellBrowsers::Launched browser;
};

AppShellBrowserBuilder::AppShellBrowserBuilder() : m_options(std::make_unique<Options>()) {}

AppShellBrowserBuilder::AppShellBrowserBuilder(const char* name, AppShellBrowserCallback callback)
    : m_options(std::make_unique<Options>())
{
    Record("AppShellBrowserBuilder", name);
    m_options->browser.callback = callback;
}

AppShellBrowserBuilder::~AppShellBrowserBuilder() = default;

AppShellBrowserBuilder& AppShellBrowserBuilder::SetIntArgument(Util::TString key, int value)
{
    m_options->browser.options.emplace_back(key.c_str(), std::to_string(value));
    return *this;
}

int AppShellBrowserBuilder::StartCEFBrowsing(const char* url, int x, int y, const CArguments& arguments)
{
    const int result =
        Ask("AppShellBrowserBuilder::StartCEFBrowsing", url, x, y, static_cast<int>(arguments.Entries().size()))
            .Or(0, -1);
    if (result == 0)
        The<AppShellBrowsers>().launched.push_back(m_options->browser);
    return result;
}

void AppShellBrowserBuilder::EnableCEFBrowserTracking(const char* kind, const char* source, const char* url)
{
    Record("AppShellBrowserBuilder::EnableCEFBrowserTracking", kind, source, url);
}

AppShellBrowserBuilder& AppShellBrowserBuilder::SetStringArgument(Util::TString key, Util::TString value)
{
    m_options->browser.options.emplace_back(key.c_str(), value.c_str());
    return *this;
}

void AppShellBrowserBuilder::RegisterBrowserCallback(AppShellBrowserCallback callback)
{
    m_options->browser.callback = callback;
}

void AppShellBrowserBuilder::LaunchBrowser()
{
    Record("AppShellBrowserBuilder::LaunchBrowser");
    The<AppShellBrowsers>().launched.push_back(m_options->browser);
}

CEF_BROWSER_RETURN_CODE standin::RaiseBrowserEvent(CEF_BROWSER_EVENT_CODE event, std::string data)
{
    const auto& launched = The<AppShellBrowsers>().launched;
    if (launched.empty() || !launched.back().callback)
        throw std::logic_error("no browser has a callback");
    return launched.back().callback(event, data, nullptr);
}
