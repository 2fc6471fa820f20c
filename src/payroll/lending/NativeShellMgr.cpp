// The managed app shell around the lending pages: its plug-in launch, the completion of a lending address before the
// shell navigates to it, the pre-sign-in screens, the local plug-in configuration and the shell window's own calls.

#include "platform/host/AppServicesLib/OnlineServicesStartup.h"
#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "platform/host/SettingsLib/Permissions.h"
#include "platform/host/ToolsLib/DataIni.h"
#include "platform/host/UtilitiesLib/PrivateProfile.h"
#include "platform/interop/ManagedUtilities.h"
#include "platform/interop/NativeShellWindow.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Text.h"
#include "src/foundation/tracking/Tracking.h"
#include "src/identity/shared/StandardFailures.h"
#include "src/payroll/FundingMgrHelper.h"
#include "src/payroll/lending/LendingAddresses.h"
#include "tessara/identity.h"
#include "tessara/payroll.h"

#include <array>
#include <cstring>
#include <string>

namespace {

constexpr ULONG kLendingUsageEvent = 241;
constexpr DWORD kPluginConfigSize = 50000;

bool IsForgivenessKind(const char* loanType)
{
    return Util::CompareStrings(loanType, "ppp_forgiveness", Util::CaseSensitive) == 0;
}

// The signed-in user's header; empty when nobody is signed in or the tokens have expired.
std::string SignedInHeader()
{
    const LocalText userId(GetIAMUserId());
    std::string header;
    GetOAuth2Header(header, userId.Get(), false);
    return header;
}

bool IsLendingPage(const Util::TString& address)
{
    using Page = Util::TString (*)();
    for (const Page page : {CFundingHelper::GetMorvCapitalURL, CFundingHelper::GetMorvCapitalUnauthenticatedURL,
                            CFundingHelper::GetMorvCapitalPPPURL, CFundingHelper::GetMorvCapitalPPPForgivenessURL})
        if (Util::CompareStrings(address.c_str(), page().c_str(), Util::CaseSensitive) == 0)
            return true;
    return false;
}

// Offline there is no screen. A standard failure of the managed form is logged and counts as a screen not gone
// through; any other exception is the caller's, as it is for the sign-in screens of the identity area.
template <class Show>
bool ShowSignInScreen(const char* offline, const LogFormat& failed, Show show)
{
    if (!OnlineServicesStartup::IsInternetConnected())
    {
        LogInfo(offline);
        return false;
    }
    return CatchingStandard(false, Util::kLogError, failed, show);
}

} // namespace

Util::TString& FundingLaunchSource()
{
    static Util::TString source;
    return source;
}

Util::TString& FundingLaunchTrack()
{
    static Util::TString track;
    return track;
}

TESSARA_EXPORT LONG LaunchCapitalWithAppShellV2(char* pluginId, char* loanType)
{
    LONG result = E_FAIL;
    Guarded([] { LogError("LaunchCapitalWithAppShellV2: Error showing morv capital direct lending via AppshellV2"); },
            [&] {
                CArguments entries;
                entries.PutString("url", CFundingHelper::GetMorvCapitalURL());
                entries.PutInt("UseCEF", 1);
                entries.PutInt("isWPFModal", 0);
                entries.PutInt("authType", 1);
                entries.PutString("title", "Morvane Capital");
                entries.PutInt("width", 1000);
                entries.PutInt("height", 800);
                entries.PutString("pluginid", pluginId);
                entries.PutString("plugincontext", IsForgivenessKind(loanType) ? "LaunchMorvCapitalPPPForgiveness"
                                                                               : "LaunchMorvCapital");
                result = ExecuteCommand(CCommandAndArgs("morvw:launch_appshell_plugin", entries));
                if (result >= 0)
                {
                    constexpr const char* kShown =
                        "LaunchCapitalWithAppShellV2:MORVCAPITAL_DIRECT_LENDING_SHOWN_APPSHELLV2";
                    LogInfo(kShown);
                    TrackText(kLendingUsageEvent, kShown);
                }
            });
    return result;
}

// The values go into the query percent-encoded, so that an access point or a realm id cannot add or cut items.
TESSARA_EXPORT bool PrepareURLForNavigation(short authType, wchar_t* url, wchar_t*& out)
{
    LogInfo("Received Message to prepare URL for navigation for AuthType = %d", authType);
    out = nullptr;
    if (SysStringLen(url) == 0)
        return false;
    const Util::TString address(ToNarrow(url));
    if (address.IsEmpty() || !IsLendingPage(address))
        return false;

    std::string realmId;
    const char* realmWord = "core";
    if (authType == 3)
    {
        Util::TString payments;
        CFundingHelper::CMorvDTData::getPaymentsRealm(payments);
        realmId = payments.c_str();
        realmWord = "payments";
    }
    else
    {
        Bstr core;
        GetKivraRealmId(core.Put());
        realmId = ToNarrow(core.Get());
    }

    std::string query;
    if (realmId.empty())
        query = "?src=" + PercentEncoded(FundingLaunchSource());
    else
    {
        query = "?realmid=" + PercentEncoded(realmId);
        if (SignedInHeader().empty())
            query += std::string("&realmtype=") + realmWord;
        query += "&src=" + PercentEncoded(FundingLaunchSource());
    }
    query += "&track=" + PercentEncoded(FundingLaunchTrack());
    query += std::string("&isAdmin=") + (CFundingHelper::IsCurrentUserOwner() ? "true" : "false");
    query += std::string("&hasAccountingPermission=") +
             (FeaturePermissionAvailable(ProgramFeature::Accounting, UserAction::View, false) ? "yes" : "no");

    out = Util::AllocBSTRFromString((address + query.c_str()).c_str());
    return true;
}

TESSARA_EXPORT bool ShowCapitalPreROAScreen(HWND parent, Util::TString text, bool flag1, bool flag2)
{
    return ShowSignInScreen("ShowPreROAScreen:: Internet connection is not there",
                            "NativeShellMgr::MorvCapital ShowPreROAScreen - Failed to execute : %s", [&] {
                                const Bstr wideText = ToBstr(text);
                                return ManagedCommonHelper::LaunchPreROAForm(parent, wideText.Get(), flag1, flag2);
                            });
}

TESSARA_EXPORT bool ShowPPPScreen(HWND parent, Util::TString text, bool flag1, bool flag2, Util::TString loanType)
{
    return ShowSignInScreen("ShowPPPScreen:: Internet connection is not there",
                            "NativeShellMgr::MorvCapital ShowPPPScreen - Failed to execute : %s", [&] {
                                const Bstr wideText = ToBstr(text);
                                const Bstr wideLoanType = ToBstr(loanType);
                                return ManagedCommonHelper::LaunchPPPForm(parent, wideText.Get(), flag1, flag2,
                                                                          wideLoanType.Get());
                            });
}

TESSARA_EXPORT void GetLocalPluginDetails(char* buffer)
{
    std::string value(kPluginConfigSize, '\0');
    const DWORD read = _UtilGetPrivateProfileString("DTAPPSHELL", "LOCAL_PLUGIN_CONFIG", "", value.data(),
                                                    kPluginConfigSize, GetMorvDataIniFileName());
    if (read > 0 && buffer)
        std::memcpy(buffer, value.data(), read + 1);
}

TESSARA_EXPORT HWND NativeShellPlaygroundLaunch(HWND parent, int x, int y, int width, int height)
{
    return NativeShellWindow::NativeShellPlaygroundLaunch(parent, x, y, width, height);
}

TESSARA_EXPORT bool NativeShellPlaygroundLaunchModal(HWND parent)
{
    return NativeShellWindow::NativeShellPlaygroundLaunchModal(parent);
}

TESSARA_EXPORT void SetNativeShellOptions(int option1, int option2, int option3, int option4, char* text1, int option5,
                                          char* text2, char* text3, int option6, int option7, int option8, int option9,
                                          int option10, char* text4)
{
    NativeShellWindow::SetNativeShellOptions(option1, option2, option3, option4, text1, option5, text2, text3, option6,
                                             option7, option8, option9, option10, text4);
}
