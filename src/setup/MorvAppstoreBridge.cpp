// The app-store window moves web-connector apps between machines: it locks an app's registration while the move runs,
// checks that a move is valid, moves the registration to this machine, and asks which apps are registered where.
// The transfer lock is a marker in the registration, the same whoever sets it: the company file's users all see it.

#include "platform/host/AppServicesLib/CurrentDataFile.h"
#include "platform/host/FeatureServicesLib/WebConnectorApps.h"
#include "platform/host/SettingsLib/CUser.h"
#include "platform/interop/WebConnector.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/ReturnedText.h"
#include "src/identity/oauth/UtilityForOAuth.h"
#include "tessara/identity.h"
#include "tessara/setup.h"

#include <boost/property_tree/ptree.hpp>

#include <algorithm>
#include <optional>
#include <vector>

using Registration = WebConnectorApps::App;

namespace {

constexpr const char* kTransferLock = "4E1DB662-C4B8-4d02-8F09-49924AE46535";

void SetTransferLock(Registration& registration, const char* marker)
{
    TruncateToBuffer(marker, registration.transferLock, sizeof registration.transferLock);
}

// A registration that is missing, or cannot be written, is not reported.
void MarkRegistration(const char* appId, const char* hostId, const char* marker)
{
    Registration registration;
    if (!WebConnectorApps::GetApp(appId, hostId, registration))
        return;
    SetTransferLock(registration, marker);
    static_cast<void>(WebConnectorApps::UpdateApp(appId, hostId, registration));
}

std::string ThisMachine()
{
    return WebConnectorInterop::GetWC3MachineIdentifierFromConfigDataFile();
}

// The app ids of {"appIds":[...]}, in order. Throws when the request is not of that form.
std::vector<std::string> RequestedApps(const char* request)
{
    const boost::property_tree::ptree tree = ReadJson(request);
    std::vector<std::string> ids;
    for (const auto& [key, element] : tree.get_child("appIds"))
        ids.push_back(element.data());
    return ids;
}

// This machine's registration of the app, or its first; none when the app has none.
std::optional<boost::property_tree::ptree> StatusEntry(const std::string& appId, const std::string& machine)
{
    std::vector<Registration> registrations;
    if (!WebConnectorApps::GetAppsById(appId, registrations) || registrations.empty())
        return std::nullopt;
    const auto mine = std::find_if(registrations.begin(), registrations.end(), [&](const Registration& registration) {
        return EqualsNoCase(registration.machineId, machine);
    });
    const Registration& chosen = mine != registrations.end() ? *mine : registrations.front();
    boost::property_tree::ptree entry;
    entry.put("appId", appId);
    entry.put("hostname", chosen.hostName.c_str());
    entry.put("machine_id", chosen.machineId.c_str());
    entry.put("mydevice", mine != registrations.end() ? "1" : "0");
    return entry;
}

std::string RegisteredStatus(const char* request)
{
    const std::vector<std::string> apps = RequestedApps(request);
    if (apps.empty())
    {
        LogWarning("GetRegisteredAppListAsJson: AppIds are empty");
        return {};
    }
    const std::string machine = ThisMachine();
    boost::property_tree::ptree list;
    if (WebConnectorApps::IsWC3AppConfigured())
        for (const std::string& app : apps)
            if (auto entry = StatusEntry(app, machine))
                AppendChild(list, "", std::move(*entry));
    boost::property_tree::ptree reply;
    if (!list.empty())
        AppendChild(reply, "appsStatus", std::move(list));
    reply.put("showSetup", "1");
    return WriteJson(reply, false);
}

template <class Body>
char* FetchedText(const char* failure, Body&& body)
{
    return LocalCopy(Guarded(std::string(), Complaint(failure), [&] { return std::string(TextView(body())); }));
}

} // namespace

int AquireTransferAppLock(const char* appId, const char* hostId)
{
    MarkRegistration(appId, hostId, kTransferLock);
    return 0;
}

int ReleaseTransferAppLock(const char* appId, const char* hostId)
{
    MarkRegistration(appId, hostId, "");
    return 0;
}

int ReleaseTransferAppLockByHost(const char* hostId)
{
    std::vector<Registration> registrations;
    if (!WebConnectorApps::GetAppsByHost(hostId, registrations))
        return 0;
    for (Registration& registration : registrations)
    {
        SetTransferLock(registration, "");
        static_cast<void>(WebConnectorApps::UpdateApp(registration.appId, hostId, registration));
    }
    return 0;
}

// Any marker locks, not only the bridge's own.
int IsValidTransfer(const char* appId, const char* hostId)
{
    if (!appId || !hostId)
    {
        LogWarning("IsWC3AppConfiguredOnOtherMachine: AppId is null");
        return 0;
    }
    return Guarded(0, Complaint("MorvAppstoreBridge : Error in IsWC3AppConfiguredOnOtherMachine"), [&] {
        Registration registration;
        if (!WebConnectorApps::GetApp(appId, hostId, registration) || registration.transferLock[0] != '\0')
            return 0;
        return EqualsNoCase(ThisMachine(), hostId) ? 0 : 1;
    });
}

char* GetAppName(const char* appId, const char* hostId)
{
    Registration registration;
    return LocalCopy(WebConnectorApps::GetApp(appId, hostId, registration) ? registration.appName : Util::TString());
}

bool UpdateToCurrentHost(const char* appId, const char* hostId)
{
    return appId && WebConnectorApps::UpdateAppToCurrentHost(appId, hostId);
}

char* GetWC3AppsRegisteredStatusAsJson(const char* request)
{
    if (!request)
    {
        LogWarning("GetRegisteredAppListAsJson: AppIds is null");
        return LocalCopy("");
    }
    return FetchedText("MorvAppstoreBridge : Error in GetRegisteredAppListAsJson",
                       [&] { return RegisteredStatus(request); });
}

char* GetWC3MachineIdentifierFromConfigDataFile()
{
    return FetchedText("MorvAppstoreBridge : Error while fetching GetWC3MachineIdentifierFromConfigDataFile",
                       ThisMachine);
}

bool GetWC3AppStatus(std::string appId, std::string& text, int& number, bool flag)
{
    return WebConnectorInterop::GetWC3AppStatus(std::move(appId), text, number, flag);
}

bool RemoveApp(Util::TString appId, Util::TString hostId)
{
    return WebConnectorInterop::RemoveApp(appId.c_str(), hostId.c_str());
}

int ShowMessageBox(Util::TString first, Util::TString second, Util::TString third)
{
    return WebConnectorInterop::ShowMessageBox(first.c_str(), second.c_str(), third.c_str());
}

int IsOAuth2HeaderValid()
{
    return Guarded(0, Complaint("MorvAppstoreBridge : Error checking token validity "), [] {
        const LocalText user(GetIAMUserId());
        UtilityForOAuth* const oauth = user && *user.Get() ? GetUtilityForOAuth() : nullptr;
        if (!oauth)
            return 0;
        std::string header;
        oauth->GetOAuth2Header(header, user.Get(), false);
        return header.empty() ? 0 : 1;
    });
}

char* GetCompanyFileNameAndPath()
{
    return FetchedText("MorvAppstoreBridge : Error while fetching GetCompanyFileNameAndPath", GetMorvCurDataFSSpec);
}

char* GetSybaseAdminName()
{
    return FetchedText("MorvAppstoreBridge : Error while fetching GetSybaseAdminName", GetAdminName);
}
