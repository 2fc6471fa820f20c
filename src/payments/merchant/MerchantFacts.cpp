#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/SettingsLib/CUser.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/ToolsLib/Notify.h"
#include "platform/interop/EMV.h"
#include "platform/interop/LeftNavPane.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/Text.h"
#include "tessara/payments.h"

namespace {

// The card reader fetches its parameters for each company file that opens.
class EMVFileOpenListener : public CNotify<CNotifyDataOpenSystem>
{
    void OnNotify(const CNotifyDataOpenSystem&) override { EMVViewModel::InitEMVParameterDownloader(); }
};

EMVFileOpenListener g_emvFileOpenListener;

const char* TrueOrFalse(bool flag)
{
    return flag ? "true" : "false";
}

boost::property_tree::ptree UserData(const std::string& kind)
{
    boost::property_tree::ptree tree;
    if (EqualsNoCase(kind, "LoginState"))
        AppendText(tree, "LoginState", Formatted("%d", LeftNavPaneViewModel().GetLoginStateForMyApps()).c_str());
    else if (EqualsNoCase(kind, "PaymentsPreference"))
    {
        const PrefsTag* preferences = PrefGetPrefHandle();
        AppendText(tree, "auto_apply", TrueOrFalse(preferences && preferences->GetAutoApply()));
        AppendText(tree, "auto_calculate", TrueOrFalse(preferences && preferences->GetAutoCalculatePayment()));
        AppendText(tree, "use_undeposited_fund",
                   TrueOrFalse(preferences && preferences->GetUseUndepositedFundsAsDefault()));
    }
    return tree;
}

} // namespace

bool GetAutoLoginStatus()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences && preferences->GetAutoLogonToServices() != 0;
}

void SetAutoLoginStatus(unsigned char flag)
{
    if (PrefsTag* preferences = PrefGetPrefHandle())
        preferences->SetAutoLogonToServices(flag);
}

bool GetCompanyNetworkEnabled()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences && preferences->GetNetworkEnabled() != 0;
}

bool SetCompanyNetworkEnabled(unsigned char flag)
{
    PrefsTag* preferences = PrefGetPrefHandle();
    if (!preferences)
        return false;
    preferences->SetNetworkEnabled(flag);
    return true;
}

int GetNumberOfUsersInCompany()
{
    return GetNumUsersInCompany();
}

wchar_t* GetMorvUserData(const wchar_t* kind)
{
    return Guarded<wchar_t*>(nullptr, Complaint("PAYMENTS: GetMorvUserData: Error while fetching Morv user data"),
                             [&] { return ToSystemBstr(WriteJson(UserData(ToNarrow(kind)), false)).Detach(); });
}
