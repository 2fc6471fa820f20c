#pragma once

// The web connector's app registrations in the company file, one for each app and machine, found by (app id, host
// id), by app and by host; and this machine as the connector's configuration data file names it.

#include "platform/host/FeatureServicesLib/WebConnectorApps.h"

#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace standin {

struct WebConnectorRegistry
{
    struct Registration
    {
        std::string hostId;
        DMWc3appinfo::DBWc3appinfo record;
    };
    using Place = std::list<Registration>::iterator;

    std::list<Registration> all; // in the order in which they were made
    std::map<std::pair<std::string, std::string>, Place> byKey;
    std::map<std::string, std::vector<Place>> byApp;
    std::map<std::string, std::vector<Place>> byHost;

    std::string machineId = "7F3A2C1D-0B4E-4A8F-9C21-5D6E7F8A9B0C"; // empty when the file names none
    std::string machineName = "ADA-PC";
};

// The machine id is the host id unless given. A registration of the same app and host is replaced.
void RegisterWebConnectorApp(const std::string& appId, const std::string& appName, const std::string& hostId,
                             const std::string& hostName, std::string machineId = {});
void RemoveWebConnectorApp(const std::string& appId, const std::string& hostId);
// Null when there is none.
const DMWc3appinfo::DBWc3appinfo* FindWebConnectorApp(const std::string& appId, const std::string& hostId);

} // namespace standin
