// The campaign messaging of the managed layer, its company preference and the current user's wish not to see it;
// and the launchers of the instant messenger and the identity stitching.

#include "platform/host/AppServicesLib/System.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/FeatureServicesLib/MorvInstantMessenger.h"
#include "platform/host/SettingsLib/CPersistentAggregateValueManager.h"
#include "platform/host/SettingsLib/CUser.h"
#include "platform/host/SettingsLib/DTMAwareness.h"
#include "platform/interop/DTMAwareness.h"
#include "platform/interop/Facts.h"
#include "platform/interop/InstantMessenger.h"
#include "src/foundation/OwnedVariant.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/setup.h"

#include <string_view>

namespace {

constexpr const char* kCampaignPreference = "DTM_PREFERENCE";
constexpr const char* kShowCampaignValue = "userpref_dtm_showcampaign";

std::wstring_view BstrText(BSTR text)
{
    return text ? std::wstring_view(text, SysStringLen(text)) : std::wstring_view();
}

} // namespace

void InitDTM()
{
    DTMAwarenessInterop::InitDTM();
}

void DestroyDTM()
{
    DTMAwarenessInterop::DestroyDTM();
}

void ShowCampaign(int first, int second)
{
    DTMAwarenessInterop::ShowCampaign(first, second);
}

void SwitchOffDTM(bool off)
{
    DTMAwarenessInterop::SwitchOffDTM(off);
}

char* GetCompanyPreference()
{
    Util::TString preference;
    DBPreferences::GetCompanyDBPreference(kCampaignPreference, preference);
    return LocalCopy(preference);
}

void SetCompanyPreference(const char* preference)
{
    DBPreferences::SetCompanyDBPreference(kCampaignPreference, preference);
}

char* GetFactValueForDTM(const char* name)
{
    return LocalCopy(IPDFact::GetFactValue(name ? name : ""));
}

char* GetOCDableDTMServerConfiguration()
{
    Util::TString configuration;
    DTMAwareness::GetOCDableDTMServerConfiguration(configuration);
    return LocalCopy(configuration);
}

// Only the text "true", exactly: a value of another type, or none, says nothing.
bool IsDontShow()
{
    const CUser* const user = GetCurrentUser();
    const CPersistentAggregateValueManager* const values = user ? user->GetUsersAVM() : nullptr;
    if (!values)
        return false;
    OwnedVariant value;
    values->GetValue(kShowCampaignValue, &value);
    return value.vt == VT_BSTR && BstrText(value.bstrVal) == L"true";
}

void MorvIMMonitor(ULONG value)
{
    CMonitorMorvIM monitor;
    monitor.Monitor(value);
}

void launchMorvM()
{
    if (!SystemIsClosing())
        MorvInstantMessenger::LaunchApp();
}

void launchMorvIdStitching(std::string& first, std::string& second)
{
    MorvIdentityStitchingInterop::LaunchMorvIdStitching(first, second);
}
