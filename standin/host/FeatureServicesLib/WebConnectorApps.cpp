/*
 * Keeps the registrations of web connector apps, one for each pair of app and host, and answers
 * queries about them. Every registration lives once in the registry's full list, and three
 * indexes, by pair, by app and by host, hold its place there. RegisterWebConnectorApp and
 * RemoveWebConnectorApp are the two functions that change list and indexes together, so other code
 * goes through them to add, drop or move one. The WebConnectorApps calls also need an open company
 * and give false without one.
 */
#include "platform/host/FeatureServicesLib/WebConnectorApps.h"

#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/WebConnector.h"

#include <algorithm>

using namespace standin;

namespace {

WebConnectorRegistry& Registry()
{
    return The<WebConnectorRegistry>();
}

bool Open()
{
    return The<CompanyState>().open;
}

// Compares places, not records, so it has to run while the place is still valid, before the
// registration leaves the full list.
void Unindex(std::vector<WebConnectorRegistry::Place>& places, WebConnectorRegistry::Place place)
{
    places.erase(std::remove(places.begin(), places.end(), place), places.end());
}

// Fills the caller's vector with copies. An unknown key is no failure: it gives an empty vector
// and true.
bool Collect(std::map<std::string, std::vector<WebConnectorRegistry::Place>>& index, const std::string& key,
             std::vector<WebConnectorApps::App>& apps)
{
    apps.clear();
    if (const auto found = index.find(key); found != index.end())
        for (const auto& place : found->second)
            apps.push_back(place->record);
    return true;
}

} // namespace

void standin::RegisterWebConnectorApp(const std::string& appId, const std::string& appName, const std::string& hostId,
                                      const std::string& hostName, std::string machineId)
{
    // An existing registration of the pair goes first; otherwise its place would stay in the app
    // and host indexes beside the new one.
    RemoveWebConnectorApp(appId, hostId);
    WebConnectorRegistry& registry = Registry();
    DMWc3appinfo::DBWc3appinfo record;
    record.appId = appId;
    record.appName = appName;
    record.hostName = hostName;
    // Without a machine id of its own, the registration uses the host id.
    record.machineId = machineId.empty() ? hostId : machineId;
    const auto place = registry.all.insert(registry.all.end(), {hostId, record});
    registry.byKey[{appId, hostId}] = place;
    registry.byApp[appId].push_back(place);
    registry.byHost[hostId].push_back(place);
}

// Does nothing for an unknown pair. The place is copied out before its key entry is erased, and
// the full list comes last because the index clean-up still compares that place.
void standin::RemoveWebConnectorApp(const std::string& appId, const std::string& hostId)
{
    WebConnectorRegistry& registry = Registry();
    const auto found = registry.byKey.find({appId, hostId});
    if (found == registry.byKey.end())
        return;
    const auto place = found->second;
    Unindex(registry.byApp[appId], place);
    Unindex(registry.byHost[hostId], place);
    registry.byKey.erase(found);
    registry.all.erase(place);
}

// The pointer leads into the registry itself and is good only until that registration is removed
// or replaced.
const DMWc3appinfo::DBWc3appinfo* standin::FindWebConnectorApp(const std::string& appId, const std::string& hostId)
{
    const auto& byKey = Registry().byKey;
    const auto found = byKey.find({appId, hostId});
    return found == byKey.end() ? nullptr : &found->second->record;
}

bool WebConnectorApps::IsWC3AppConfigured()
{
    return Record("WebConnectorApps::IsWC3AppConfigured").Or(Open() && !Registry().all.empty());
}

bool WebConnectorApps::GetApp(const Util::TString& appId, const Util::TString& hostId, App& record)
{
    const DMWc3appinfo::DBWc3appinfo* const found = FindWebConnectorApp(appId.c_str(), hostId.c_str());
    // Fails stands first so that it sees every call, even with no company open or no such app. The
    // caller's record is written only on success.
    if (Fails("WebConnectorApps::GetApp", appId, hostId) || !Open() || !found)
        return false;
    record = *found;
    return true;
}

// The app and host ids are the registration's, whatever the record says.
bool WebConnectorApps::UpdateApp(const Util::TString& appId, const Util::TString& hostId, const App& record)
{
    const auto& byKey = Registry().byKey;
    const auto found = byKey.find({appId.c_str(), hostId.c_str()});
    if (Fails("WebConnectorApps::UpdateApp", appId, hostId, record.transferLock) || !Open() || found == byKey.end())
        return false;
    WebConnectorApps::App& stored = found->second->record;
    // The assignment below overwrites the whole record, so the id is saved before and restored
    // after it. The host id needs no such care, as it is kept outside the record.
    const Util::TString keptId = stored.appId;
    stored = record;
    stored.appId = keptId;
    return true;
}

bool WebConnectorApps::GetAppsById(const Util::TString& appId, std::vector<App>& apps)
{
    if (Fails("WebConnectorApps::GetAppsById", appId) || !Open())
        return false;
    return Collect(Registry().byApp, appId.c_str(), apps);
}

bool WebConnectorApps::GetAppsByHost(const Util::TString& hostId, std::vector<App>& apps)
{
    if (Fails("WebConnectorApps::GetAppsByHost", hostId) || !Open())
        return false;
    return Collect(Registry().byHost, hostId.c_str(), apps);
}

// The registration takes this machine's id and name; one that this machine had of the app gives way to it.
bool WebConnectorApps::UpdateAppToCurrentHost(const Util::TString& appId, const Util::TString& hostId)
{
    WebConnectorRegistry& registry = Registry();
    const DMWc3appinfo::DBWc3appinfo* const found = FindWebConnectorApp(appId.c_str(), hostId.c_str());
    if (Fails("WebConnectorApps::UpdateAppToCurrentHost", appId, hostId) || !Open() || !found ||
        registry.machineId.empty())
        return false;
    // A copy is needed because found points into the registration that the next line removes.
    const DMWc3appinfo::DBWc3appinfo moved = *found;
    RemoveWebConnectorApp(appId.c_str(), hostId.c_str());
    // Registering also drops any registration this machine already had for the app, so the pair
    // stays unique.
    RegisterWebConnectorApp(appId.c_str(), moved.appName.c_str(), registry.machineId, registry.machineName);
    WebConnectorApps::App& record = registry.byKey.at({appId.c_str(), registry.machineId})->record;
    // The new record is built afresh from ids and names, so the transfer lock has to be carried
    // over by hand.
    std::copy(std::begin(moved.transferLock), std::end(moved.transferLock), record.transferLock);
    return true;
}
