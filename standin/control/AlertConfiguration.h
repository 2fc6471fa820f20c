#pragma once

// The maintenance-alert configuration as the managed layer has read it. Its calls are
// "MorvMaintenanceAlertsConfiguration::GetAlertState" and so on.

#include "standin/control/Host.h"

#include <map>
#include <string>
#include <vector>

namespace standin {

struct ConfiguredAlert
{
    std::string id;
    std::string category{};
    std::string dialogTitle{};
    std::string header{};
    std::string minHeight{};
    std::string remindMeLater{};
    std::string state{};
    std::string threshold{};
    std::string type{};
    // Whether the pro-active feature has raised it.
    bool active = false;
};

struct AlertConfiguration
{
    std::map<std::string, ConfiguredAlert> alerts;
    std::vector<std::string> order;                 // of the ids, as the file lists them
    std::map<std::string, std::string> callDrivers; // id to state
    std::string proActiveState = "Enabled";
    std::string triggerInterval = "24";
    bool multiUser = false;
    // How often the configuration and the alert list were read again.
    int refreshes = 0;
    int listRefreshes = 0;

    // What the last list call handed out: pointers into the alerts and drivers above.
    std::vector<char*> lastList;
};

// Replaces an alert of the same id, which keeps its place.
void AddConfiguredAlert(ConfiguredAlert alert);

} // namespace standin
