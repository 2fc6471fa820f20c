#pragma once

#include "platform/host/UtilitiesLib/TString.h"

#include <vector>

namespace DMWc3appinfo {

// An app's registration in the company file: one for each app and machine it runs on, found by the app's id and the
// host id of the machine.
struct DBWc3appinfo
{
    static constexpr std::size_t kTransferLockSize = 50;

    Util::TString appId;
    Util::TString appName;
    char transferLock[kTransferLockSize] = ""; // empty while the registration is not being moved
    Util::TString hostName;                    // the machine's name, for display
    Util::TString machineId;
};

} // namespace DMWc3appinfo

// The applications that reach the company file through the host's web connector. Each answer is false while no
// company is open.
class WebConnectorApps
{
public:
    using App = DMWc3appinfo::DBWc3appinfo;

    // Whether one of the newer kind is set up for the open company.
    static bool IsWC3AppConfigured();

    static bool GetApp(const Util::TString& appId, const Util::TString& hostId, App& record);
    // Writes the record back over the registration (appId, hostId).
    static bool UpdateApp(const Util::TString& appId, const Util::TString& hostId, const App& record);
    // The registrations in the order in which they were made. True when the look-up could be made, even for none.
    static bool GetAppsById(const Util::TString& appId, std::vector<App>& apps);
    static bool GetAppsByHost(const Util::TString& hostId, std::vector<App>& apps);
    // Moves the registration (appId, hostId) to this machine.
    static bool UpdateAppToCurrentHost(const Util::TString& appId, const Util::TString& hostId);
};
