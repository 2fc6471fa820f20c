// Web-mail through a provider's OAuth: the managed helper does the work; the bridge adds the switches that enable the
// feature for each provider, and the text of its usage events.

#include "platform/host/MerchantLib/CreditCardPayment.h"
#include "platform/host/ToolsLib/DataIni.h"
#include "platform/host/UtilitiesLib/PrivateProfile.h"
#include "platform/interop/IdentityManager.h"
#include "platform/interop/WebmailOAuthHelper.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "src/foundation/tracking/Tracking.h"
#include "tessara/identity.h"

namespace {

constexpr int kGmail = 0;
constexpr int kOutlook = 2;
constexpr ULONG kWebmailUsageEvent = 167;

// The data ini's switches, read once for the life of the library.
struct DataIniSwitches
{
    bool enabled;
    bool gmail;
    bool outlook;
};

const DataIniSwitches& ReadDataIniSwitches()
{
    static const DataIniSwitches switches = [] {
        const auto on = [](const char* key) {
            return _UtilGetPrivateProfileInt("MORVWEBMAIL", key, 1, GetMorvDataIniFileName()) != 0;
        };
        return DataIniSwitches{on("ENABLED"), on("GMAIL_ENABLED"), on("OUTLOOK_ENABLED")};
    }();
    return switches;
}

} // namespace

int ExecuteWebmailAuthorizationWindow(std::string email, short provider, std::string& first, std::string& second)
{
    return WebmailOAuthHelperInterop::ExecuteWebmailAuthorizationWindow(email, provider, first, second);
}

// A null text reaches the helper as an empty one: a string made from a null pointer would throw into the host.
int GetAccessToken(char* email, char* second, std::string& token, bool flag)
{
    return WebmailOAuthHelperInterop::GetAccessToken(std::string(TextView(email)), std::string(TextView(second)), token,
                                                     flag);
}

bool OrbixLoginWebMail()
{
    const bool hasMerchantAccount = CreditCardPayment::UserHasMAS();
    return MorvIdentityManagerCPPWrapper().Login(false, true, hasMerchantAccount, false, "WEBMAIL");
}

void InitialiseCef()
{
    WebmailOAuthHelperInterop::InitialiseCef();
}

bool IsMorvWebmailSecuredEnabled(int provider)
{
    if (provider != kGmail && provider != kOutlook)
        return false;
    const DataIniSwitches& local = ReadDataIniSwitches();
    if (!WebmailOAuthHelperInterop::IsMorvWebmailSecuredEnabledByDCE() || !local.enabled)
        return false;
    if (provider == kGmail)
        return WebmailOAuthHelperInterop::IsGmailSecuredEnabledByDCE() && local.gmail;
    return WebmailOAuthHelperInterop::IsOutlookSecuredEnabledByDCE() && local.outlook;
}

bool IsReauthorizationReq(std::string email, short provider)
{
    return WebmailOAuthHelperInterop::IsReauthorizationReq(email, provider);
}

bool TrackEvent(std::string first, std::string action, std::map<std::string, std::string> parameters)
{
    if (parameters.empty() || action.empty() || first.empty())
        return false;
    return Guarded(false, Complaint("Failure in tracking secured webmail events."), [&] {
        std::string text = "Event=SecuredWebmailV2,Action=" + action;
        for (const auto& [key, value] : parameters)
            text += "," + key + "=" + value;
        TrackText(kWebmailUsageEvent, text.c_str());
        return true;
    });
}
