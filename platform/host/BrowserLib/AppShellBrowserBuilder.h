#pragma once

#include "platform/host/CommandsUiLib/CArguments.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <memory>
#include <string>

enum CEF_BROWSER_EVENT_CODE : int
{
    CEF_EV_ON_LOAD_END = 1,
    CEF_EV_ON_LOAD_ERROR = 2,
};

enum CEF_BROWSER_RETURN_CODE : int
{
    CEF_RC_HANDLED = 1,
};

class AppShellBrowser;

// Told of the browser's events, with the event's text, which it may replace.
using AppShellBrowserCallback = CEF_BROWSER_RETURN_CODE (*)(CEF_BROWSER_EVENT_CODE event, std::string& data,
                                                            AppShellBrowser* browser);

// Builds an embedded browser from named options, in the order given.
class AppShellBrowserBuilder
{
public:
    AppShellBrowserBuilder();
    // Named for the host's tracking; the callback may be null.
    AppShellBrowserBuilder(const char* name, AppShellBrowserCallback callback);
    AppShellBrowserBuilder(const AppShellBrowserBuilder&) = delete;
    AppShellBrowserBuilder& operator=(const AppShellBrowserBuilder&) = delete;
    ~AppShellBrowserBuilder();

    AppShellBrowserBuilder& SetStringArgument(Util::TString key, Util::TString value);
    AppShellBrowserBuilder& SetIntArgument(Util::TString key, int value);
    void RegisterBrowserCallback(AppShellBrowserCallback callback);
    void LaunchBrowser();
    // Opens the address in the embedded browser with the options given so far. 0 when it opened; otherwise the
    // caller may fall back to the classic browser.
    int StartCEFBrowsing(const char* url, int x, int y, const CArguments& arguments);

    // Records that a page went to the classic browser instead.
    static void EnableCEFBrowserTracking(const char* kind, const char* source, const char* url);

private:
    struct Options;
    std::unique_ptr<Options> m_options;
};
