#pragma once

// The maintenance alerts: what the host has found, what it keeps about each alert, and what their windows were given.

#include "platform/host/FeatureServicesLib/ProtocolEnforcementState.h"
#include "platform/interop/ComplianceInteropDataHelper.h"

#include <memory>
#include <string>
#include <vector>

namespace standin {

struct AlertChange
{
    unsigned int alert;
    bool changed;

    bool operator==(const AlertChange&) const = default;
};

struct MaintenanceAlerts
{
    // What the protocol check has found.
    std::vector<EnforcementRuleErrorCategory> ruleErrors;
    bool onlineBackupError = false;

    // What reached the host's alert engine and store.
    std::vector<AlertChange> changes;
    std::vector<bool> storeRefreshes;

    // The windows' side.
    std::unique_ptr<ComplianceInteropDataHelper> complianceData; // of the latest compliance window
    bool alertEventsHooked = false;
    bool dashboardEventsHooked = false;
    int hostWindowMapsCleared = 0;
    int dashboardRefreshes = 0;
};

// The company's preferences of one alert, and the alerts that it counts as visible.
void SetAlertPreferences(const std::string& alert, short state, short visibility);
void SetVisibleAlerts(std::vector<std::string> alerts);

} // namespace standin
