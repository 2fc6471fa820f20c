#include "platform/interop/WebConnector.h"

#include "standin/control/Calls.h"
#include "standin/control/WebConnector.h"

using namespace standin;

std::string WebConnectorInterop::GetWC3MachineIdentifierFromConfigDataFile()
{
    return Record("WebConnectorInterop::GetWC3MachineIdentifierFromConfigDataFile")
        .Or(The<WebConnectorRegistry>().machineId);
}

// The status is scripted as the result, the text and the number; by default the app is known and running.
bool WebConnectorInterop::GetWC3AppStatus(std::string appId, std::string& text, int& number, bool flag)
{
    const Reply reply = Record("WebConnectorInterop::GetWC3AppStatus", appId, flag);
    text = reply.Output<std::string>(1, "Running");
    number = reply.Output<int>(2, 1);
    return reply.Or(true);
}

// The app's registration leaves the company file.
bool WebConnectorInterop::RemoveApp(const std::string& appId, const std::string& hostId)
{
    const bool removed = Record("WebConnectorInterop::RemoveApp", appId, hostId).Or(true);
    if (removed)
        RemoveWebConnectorApp(appId, hostId);
    return removed;
}

int WebConnectorInterop::ShowMessageBox(const std::string& first, const std::string& second, const std::string& third)
{
    return Record("WebConnectorInterop::ShowMessageBox", first, second, third).Or(1);
}
