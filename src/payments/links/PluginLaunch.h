#pragma once

// How the payments commands open a web plug-in in the app shell: "morvw:launch_appshell_plugin" with the plug-in's id
// and its context, a flat JSON object of texts written compactly in the order given.

#include "platform/windows/Types.h"

#include <string>
#include <utility>
#include <vector>

using PluginContext = std::vector<std::pair<const char*, std::string>>;

// The host's result: below 0 when the plug-in could not be launched.
LONG LaunchAppShellPlugin(const char* pluginId, const PluginContext& context);

// The usage event of the payments features, as it stands.
void TrackPayments(const std::string& text);
