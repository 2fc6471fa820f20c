#include "src/payments/links/PluginLaunch.h"

#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "src/foundation/Json.h"
#include "src/foundation/tracking/Tracking.h"
#include "src/payments/tracking/PaymentsEvents.h"

LONG LaunchAppShellPlugin(const char* pluginId, const PluginContext& context)
{
    boost::property_tree::ptree tree;
    for (const auto& [key, value] : context)
        AppendText(tree, key, value);
    CArguments arguments;
    arguments.PutString("pluginid", pluginId);
    arguments.PutString("plugincontext", WriteJson(tree, false).c_str());
    return ExecuteCommand(CCommandAndArgs("morvw:launch_appshell_plugin", arguments));
}

void TrackPayments(const std::string& text)
{
    TrackText(kPaymentsUsageEvent, text.c_str());
}
