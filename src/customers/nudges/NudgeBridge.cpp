// Nudges, surveys and guided walkthroughs: thin guarded forwarders to the host and the managed layer, a nudge's
// display preference from the remote configuration, and the help article that the nudges point to.

#include "platform/host/AppServicesLib/NudgeConfig.h"
#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "platform/interop/Nudges.h"
#include "src/foundation/Guard.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Settings.h"
#include "tessara/customers.h"

#include <cstdlib>

namespace {

constexpr const char* kAnyPart = "Any";
// Where the maker's help pages are downloaded from.
constexpr const char* kHelpDownloadHost = "https://download.pellion.com";
constexpr const char* kHelpArticlePath = "/http.pellion/MORVDT_HELP/MorvDTUrlRedirect.html?MorvURL_ID=article000775";

// The host's text as a copy for the caller; the empty text, copied alike, when the host throws.
template <class Read>
char* GuardedText(const char* complaint, const Read& read)
{
    char* const text = Guarded<char*>(nullptr, Complaint(complaint), [&] { return LocalCopy(read()); });
    return text ? text : LocalCopy("");
}

bool IsEmpty(const char* text)
{
    return !text || !*text;
}

} // namespace

TESSARA_EXPORT bool CanShowSurvey(std::string first, std::string second, std::string third)
{
    return NudgeInterop::CanShowSurvey(first, second, third);
}

TESSARA_EXPORT bool EligibleForOnlineTargetting(std::string first, std::string second, bool flag)
{
    return NudgeInterop::EligibleForOnlineTargetting(first, second, flag);
}

TESSARA_EXPORT bool EligibleForOnlineTargettingV7(std::map<std::string, std::string>& facts)
{
    return NudgeInterop::EligibleForOnlineTargetting(facts);
}

TESSARA_EXPORT RECT GetWPFControlRect(HWND window, std::string& controlName)
{
    return NudgeInterop::GetWPFControlRect(window, controlName);
}

TESSARA_EXPORT void NudgeConfigReader(std::string& config)
{
    NudgeInterop::NudgeConfigReader(config);
}

TESSARA_EXPORT char* GetDiscoveryWalkthroughName(char* section)
{
    return GuardedText("FTUDashboard: GetDiscoveryWalkthroughName: Exception in getting walkthrough name",
                       [&] { return NudgeConfig::GetWalkthroughName(section); });
}

TESSARA_EXPORT char* GetFeatureDiscoveryDashboardConfig()
{
    return GuardedText("FTUDashboard: GetFeatureDiscoveryDashboardConfig: Exception in getting dashboard config",
                       [] { return NudgeConfig::GetDashboardConfig(); });
}

TESSARA_EXPORT char* GetSurveyDataFromId(const char* id)
{
    return GuardedText("FTUDashboard: GetSurveyDataFromId : Exception in getting survey details",
                       [&] { return NudgeConfig::getSurveyDataFromId(id); });
}

TESSARA_EXPORT int GetSurveyVisibility(const char* id)
{
    return Guarded(0, Complaint("NudgeBridge: GetSurveyVisibility : Exception in getting visibility of survey"),
                   [&] { return NudgeConfig::GetSurveyVisibility(id) ? 1 : 0; });
}

TESSARA_EXPORT void MarkGuidedWalkthroughSeen(char* name)
{
    Guarded(Complaint("FTUDashboard: MarkGuidedWalkthroughSeen: Exception in marking walkthrough section"),
            [&] { NudgeConfig::markGuidedWalkthroughSeen(name); });
}

// 1 once the host has been handed the answers, whatever it made of them.
TESSARA_EXPORT int PushSurveyData(const char* id, char* data)
{
    return Guarded(Complaint("NudgeBridge: PushSurveyData: Exception in pushing survey details"),
                   [&] { NudgeConfig::pushSurveyData(id, data); })
               ? 1
               : 0;
}

TESSARA_EXPORT int dceGetNudgeShowPref(const char* nudgeName, const char* keyName, const char* prefix)
{
    if (IsEmpty(nudgeName))
        return 0;
    return Guarded(0, Complaint("NudgeBridge: dceGetNudgeShowPref: Exception in retrieving nudge show pref details"),
                   [&] {
                       const bool anyPrefix = IsSwitchOn("R4Brevik", "IsAnyOverloadEnabled") || IsEmpty(prefix);
                       const Util::TString group = Formatted("%s_%s", anyPrefix ? kAnyPart : prefix, nudgeName);
                       const std::string value =
                           RemoteGroupValue("NudgeDisplayPref", group.c_str(), IsEmpty(keyName) ? kAnyPart : keyName);
                       return LeadingNumberOrZero(value);
                   });
}

TESSARA_EXPORT char* GetMorvVersionYear()
{
    return LocalCopy("2024");
}

TESSARA_EXPORT void NavigateURL()
{
    CArguments arguments;
    arguments.PutString("url", Util::TString(kHelpDownloadHost) + kHelpArticlePath);
    arguments.PutString("HideURL", "y");
    arguments.PutString("unique", "y");
    arguments.PutString("modal", "y");
    arguments.PutString("Showtoolbar", "n");
    ExecuteCommand(CCommandAndArgs("morvw:morvbrowser", arguments));
}
