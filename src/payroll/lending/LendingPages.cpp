// The lending service's pages: where they are, how each opens, and what the lending log lines and usage events say
// about the realm they were opened for.

#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/UtilitiesLib/DCE.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "src/foundation/tracking/Tracking.h"
#include "src/payroll/FundingMgrHelper.h"
#include "src/payroll/lending/LendingAddresses.h"
#include "tessara/payments.h"

using RealmType = CFundingHelper::RealmType;

namespace {

constexpr const char* kSection = "MorvCapital";
constexpr const char* kVisitedKey = "MORVCAPITALDL";
constexpr ULONG kLendingUsageEvent = 241;

struct PageAddress
{
    const char* key;
    const char* path;
    const char* errorType;
    const char* errorMessage;
};

constexpr PageAddress kPPPForgivenessPage{"MorvCapitalPPPForgivenessURL", "/app/capital/ppp-center",
                                          "GetMorvCapitalPPPForgivenessURL",
                                          "Error getting Morvane GetMorvCapitalPPPForgivenessURL"};
constexpr PageAddress kPPPPage{"MorvCapitalPPPURL", "/app/capital/govt-relief", "GetMorvCapitalPPPURL",
                               "Error getting Morvane GetMorvCapitalPPPURL"};
constexpr PageAddress kStatusPage{"MorvCapitalURL", "/app/capital/status", "GetMorvCapitalURL",
                                  "Error getting Morvane CapitalURL"};
constexpr PageAddress kSignedOutPage{"MorvCapitalUnauthenticatedURL", "/app/capital/desktop/home", "GetMorvCapitalURL",
                                     "Error getting Morvane CapitalURL"};

// Each cloud environment has its own group of addresses; the plain section serves only the default environment.
Util::TString ReadPageAddress(const PageAddress& page)
{
    std::string value;
    const bool read = Guarded(Silently, [&] {
        const std::string environment = ToNarrow(GetAppShellCurrentCloudEnvironment());
        if (environment.empty())
            FileSystem::DCE::GetValue2(kSection, page.key, value);
        else
            FileSystem::DCE::GetValue3(kSection, environment, page.key, value);
        if (value.empty())
            value = std::string(kLendingPagesHost) + page.path;
    });
    if (!read)
        CFundingHelper::LogError(RealmType::NoRealm, "", page.errorType, page.errorMessage);
    return Util::TString(value);
}

struct Launch
{
    const char* command;
    const char* shown;
    const char* errorType;
    const char* errorMessage;
};

// The frame of every launch: a failure before or inside the command is logged against the realm and leaves E_FAIL.
template <class Arguments>
LONG RunLaunch(RealmType realmType, const Launch& launch, const Arguments& arguments)
{
    LONG result = E_FAIL;
    Guarded([&] { CFundingHelper::LogError(realmType, "", launch.errorType, launch.errorMessage); },
            [&] {
                CArguments entries;
                const char* command = arguments(entries);
                result = ExecuteCommand(CCommandAndArgs(command ? command : launch.command, entries));
                if (result >= 0)
                {
                    LogInfo(launch.shown);
                    CFundingHelper::TrackEventForFundedRealm(realmType, "", launch.shown, "", "");
                }
            });
    return result;
}

constexpr Launch kDirectLending{nullptr, "LaunchMorvaneCapitalDirectLending:MORVCAPITAL_DIRECT_LENDING_SHOWN",
                                "LaunchMorvaneCapitalDirectLending", "Error showing morv capital direct lending"};
constexpr Launch kPPPLaunch{nullptr, "LaunchMorvaneCapitalPPP:MORVCAPITAL_PPP_SHOWN",
                            "LaunchMorvaneCapitalDirectLending", "Error showing morv capital direct lending"};
constexpr Launch kLearnMore{"morvw:morvbrowser", "LaunchMorvaneCapitalLearnMorepage:MORVCAPITAL_LEARNMORE_SHOWN",
                            "LaunchMorvaneCapitalLearnMorepage", "Error showing morv captial Learn More Page"};
constexpr Launch kMarketPlace{"morvw:browser", "LaunchMorvaneCapitalMarketPlace:MORVCAPITAL_MARKETPLACE_SHOWN",
                              "LaunchMorvaneCapitalMarketPlace", "Error showing morv captial makert place"};

// The app shell's entries, and on the newer app shell the plug-in that shows the page. Gives the command.
const char* PutAppShellEntries(CArguments& entries, int authType, const Util::TString& url, const char* pluginId,
                               const char* pluginContext)
{
    entries.PutString("url", url);
    entries.PutInt("UseCEF", 1);
    entries.PutInt("isWPFModal", 0);
    entries.PutInt("authType", authType);
    entries.PutString("title", "Morvane Capital");
    entries.PutInt("width", 1000);
    entries.PutInt("height", 800);
    if (!CFundingHelper::CMorvCapitalConfig::isMorvCapitalonAppshellV2())
        return "morvw:Launch_dt_app_shell";
    entries.PutString("pluginid", pluginId);
    entries.PutString("plugincontext", pluginContext);
    return "morvw:launch_appshell_plugin";
}

// The in-product browser's entries that both small pages share.
void PutBrowserEntries(CArguments& entries, const Util::TString& url)
{
    entries.PutString("url", url);
    entries.PutString("showToolbar", "n");
    entries.PutString("HideURL", "y");
    entries.PutString("unique", "y");
}

// The realm text of the log lines and events, and whether it was the company file's realm of a known type.
Util::TString RealmText(RealmType realmType, const Util::TString& realmId, bool& known)
{
    known = true;
    if (!realmId.IsEmpty())
        return realmId;
    Util::TString text = "NA";
    if (realmType == RealmType::PaymentsRealm)
        CFundingHelper::CMorvDTData::getPaymentsRealm(text);
    else if (realmType == RealmType::CoreRealm)
        CFundingHelper::CMorvDTData::getCoreRealm(text);
    else
        known = false;
    return text;
}

} // namespace

Util::TString CFundingHelper::GetMorvCapitalPPPForgivenessURL()
{
    return ReadPageAddress(kPPPForgivenessPage);
}

Util::TString CFundingHelper::GetMorvCapitalPPPURL()
{
    return ReadPageAddress(kPPPPage);
}

Util::TString CFundingHelper::GetMorvCapitalURL()
{
    return ReadPageAddress(kStatusPage);
}

Util::TString CFundingHelper::GetMorvCapitalUnauthenticatedURL()
{
    return ReadPageAddress(kSignedOutPage);
}

Util::TString CFundingHelper::GetMorvMarketPlaceURL()
{
    std::string value;
    FileSystem::DCE::GetValue2(kSection, "MorvMarketPlaceURL", value);
    if (value.empty())
        value = std::string(kLendingPagesHost) + "/app/capital/desktop/nopermission";
    return Util::TString(value);
}

LONG CFundingHelper::LaunchMorvaneCapitalDirectLending(int authType, RealmType realmType, const Util::TString& url)
{
    return RunLaunch(realmType, kDirectLending, [&](CArguments& entries) {
        return PutAppShellEntries(entries, authType, url, "MorvCapital", "LaunchMorvCapital");
    });
}

LONG CFundingHelper::LaunchMorvaneCapitalPPP(int authType, RealmType realmType, const Util::TString& url,
                                             const Util::TString& kind)
{
    return RunLaunch(realmType, kPPPLaunch, [&](CArguments& entries) {
        const bool forgiveness = Util::CompareStrings(kind.c_str(), "ppp_forgiveness", Util::CaseSensitive) == 0;
        return PutAppShellEntries(entries, authType, url, "MorvCapitalPPP",
                                  forgiveness ? "LaunchMorvCapitalPPPForgiveness" : "LaunchMorvCapital");
    });
}

// A small centred window.
LONG CFundingHelper::LaunchMorvaneCapitalLearnMorepage(RealmType realmType, const Util::TString& url)
{
    return RunLaunch(realmType, kLearnMore, [&](CArguments& entries) -> const char* {
        PutBrowserEntries(entries, url);
        entries.PutString("Width", "230");
        entries.PutString("Height", "320");
        entries.PutString("center", "y");
        return nullptr;
    });
}

LONG CFundingHelper::LaunchMorvaneCapitalMarketPlace(RealmType realmType, const Util::TString& url)
{
    return RunLaunch(realmType, kMarketPlace, [&](CArguments& entries) -> const char* {
        PutBrowserEntries(entries, url);
        entries.PutString("browserSize", "fullClient");
        return nullptr;
    });
}

void CFundingHelper::LogError(RealmType realmType, const Util::TString& realmId, Util::TString errorType,
                              Util::TString errorMessage)
{
    bool known = true;
    const Util::TString realm = RealmText(realmType, realmId, known);
    if (!known)
        ::LogError("No Realm Available for MorvCapital");
    ::LogError("type=%s source=DTAppShell realmId=%s errorMsg=%s", errorType, realm, errorMessage);
}

void CFundingHelper::TrackEventForFundedRealm(RealmType realmType, const Util::TString& realmId,
                                              const Util::TString& eventText, const Util::TString& src,
                                              const Util::TString& track)
{
    Guarded([] { ::LogError("CFundingHelper::TrackEventForFundedRealm Encountered Exception"); },
            [&] {
                bool known = true;
                const Util::TString realm = RealmText(realmType, realmId, known);
                const char* word = "";
                if (realmId.IsEmpty() && realmType == RealmType::PaymentsRealm)
                    word = "PAYMENT";
                else if (realmId.IsEmpty() && realmType == RealmType::CoreRealm)
                    word = "CORE";
                const Util::TString payload =
                    !src.IsEmpty() && !track.IsEmpty()
                        ? Formatted("%s Src=%s track=%s realmType=%s realmId=%s", eventText, src, track, word, realm)
                        : Formatted("%s realmType=%s realmId=%s", eventText, word, realm);
                TrackText(kLendingUsageEvent, payload.c_str());
            });
}

// Without an open company there is no preference to read or write.
bool CFundingHelper::CMorvDTData::ReadPrefMorvCapitalVisited()
{
    bool visited = false;
    Guarded([] { ::LogError("Exception in ReadPrefMorvCapitalVisited with key=%s", kVisitedKey); },
            [&] {
                const PrefsTag* prefs = PrefGetPrefHandle();
                if (!prefs)
                    return;
                Util::TString value;
                prefs->ReadDBPreferences(kVisitedKey, value);
                visited = Util::CompareStrings(value.c_str(), "1", Util::CaseSensitive) == 0;
            });
    return visited;
}

Util::Status CFundingHelper::CMorvDTData::WritePrefMorvCapitalVisited(bool visited)
{
    Util::Status status = Util::Status::Failure();
    Guarded([] { ::LogError("Exception in WritePrefMorvCapitalVisited when writing key=%s", kVisitedKey); },
            [&] {
                if (PrefsTag* prefs = PrefGetPrefHandle())
                    status = prefs->WriteDBPreferences(kVisitedKey, visited ? "1" : "0");
            });
    return status;
}
