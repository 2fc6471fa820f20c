// The app-store window's request for the registration status: whatever it holds, the reply is empty or a JSON object
// that ends with "showSetup", and it names only registered apps.

#include "fuzz/Require.h"
#include "platform/windows/Heaps.h"
#include "src/foundation/Json.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Log.h"
#include "standin/control/WebConnector.h"
#include "tessara/setup.h"

#include <string>

// Registering the two apps is done once for the process, since their registry entries outlast an
// input; only the log is emptied before each request. An exception from reading the reply is
// caught nowhere here, so it ends the run as a finding too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool arranged = [] {
        standin::StopJournalling();
        standin::OpenCompany();
        standin::RegisterWebConnectorApp("Sync", "Sync for Shops", "HOST-OFFICE", "Office PC");
        // Registered under this machine's own id, unlike "Sync", so the two apps must differ in
        // the reply's "mydevice": "1" for "Time", "0" for "Sync".
        standin::RegisterWebConnectorApp("Time", "Time Sheets", standin::The<standin::WebConnectorRegistry>().machineId,
                                         "ADA-PC");
        return true;
    }();
    static_cast<void>(arranged);
    standin::The<standin::Log>().lines.clear();

    const std::string request = TextOf(data, size);
    char* const reply = GetWC3AppsRegisteredStatusAsJson(request.c_str());
    Require(reply != nullptr);
    const std::string text = reply;
    LocalFree(reply);
    if (text.empty())
        return 0;
    const auto tree = ReadJson(text);
    // The order matters: get throws when the member is missing, so back() is never asked of an
    // empty tree.
    Require(tree.get<std::string>("showSetup") == "1" && tree.back().first == "showSetup");
    if (const auto list = tree.get_child_optional("appsStatus"))
        for (const auto& [key, entry] : *list)
        {
            const std::string app = entry.get<std::string>("appId");
            Require(app == "Sync" || app == "Time");
            Require(entry.get<std::string>("mydevice") == (app == "Time" ? "1" : "0"));
        }
    return 0;
}
