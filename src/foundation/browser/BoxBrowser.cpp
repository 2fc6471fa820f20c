#include "src/foundation/browser/BoxBrowser.h"

#include <utility>

namespace {

// Those between the address and the post data, in their order.
constexpr std::pair<const char*, const char*> kBareOptions[] = {
    {"modal", "n"},         {"ShowNavigationBar", "n"}, {"ShowProgressBar", "n"}, {"ShowAddressBar", "n"},
    {"ShowStatusBar", "n"}, {"HideURL", "y"},           {"unique", "y"},          {"IsWindowResizable", "false"},
};

// Those of a custom browser between the address and the post data, in their order.
constexpr std::pair<const char*, const char*> kCustomOptions[] = {
    {"modal", "n"},         {"ShowNavigationBar", "0"}, {"ShowProgressBar", "0"},    {"ShowAddressBar", "0"},
    {"ShowStatusBar", "0"}, {"HideURL", "y"},           {"UniqueUrlSupported", "1"}, {"IsWindowResizable", "false"},
};

} // namespace

void LaunchPageBrowser(const char* url, const char* browserName, const char* postData)
{
    AppShellBrowserBuilder builder;
    builder.SetStringArgument("Url", url);
    for (const auto& [key, value] : kCustomOptions)
        builder.SetStringArgument(key, value);
    if (postData)
        builder.SetStringArgument("PostData", postData);
    builder.SetStringArgument("ShowCustomBrowser", "true").SetStringArgument("CustomBrowserName", browserName);
    builder.LaunchBrowser();
}

void LaunchBoxBrowser(const char* url, const char* browserName, const char* postData, AppShellBrowserCallback callback)
{
    AppShellBrowserBuilder builder;
    builder.SetStringArgument("url", url);
    for (const auto& [key, value] : kBareOptions)
        builder.SetStringArgument(key, value);
    builder.SetStringArgument("PostData", postData);
    builder.RegisterBrowserCallback(callback);
    builder.SetStringArgument("ShowCustomBrowser", "true").SetStringArgument("CustomBrowserName", browserName);
    builder.LaunchBrowser();
}
