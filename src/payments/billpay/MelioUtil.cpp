// The bridge of the bill-payment partner: forwards to its managed side, its token from the host's store, and the
// company's mark that the feature has been used.

#include "platform/interop/MelioUtil.h"
#include "platform/host/AppServicesLib/SimpleAuthTokenStore.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/payments.h"

namespace {

constexpr const char* kTokenService = "MelioService";
constexpr const char* kFeatureUsed = "MelioIsFeatureUsed";
constexpr const char* kUsed = "TRUE";

} // namespace

TESSARA_EXPORT void OpenSDKConnection()
{
    MelioUtilInterop::OpenSDKConnection();
}

TESSARA_EXPORT void CloseSDKConnection()
{
    MelioUtilInterop::CloseSDKConnection();
}

TESSARA_EXPORT void GetPaymentSummary(std::list<std::string>& first, std::list<std::string>& second, std::string& text,
                                      std::list<std::string>& third, std::list<std::string>& fourth)
{
    MelioUtilInterop::GetPaymentSummary(first, second, text, third, fourth);
}

TESSARA_EXPORT void SetPaymentSummary(std::list<std::string>& first, std::list<std::string>& second)
{
    MelioUtilInterop::SetPaymentSummary(first, second);
}

TESSARA_EXPORT bool GetPendingSyncStatus()
{
    return Guarded(false, Complaint("Melio:: Exception in GetPendingSyncStatus"),
                   [] { return MelioUtilInterop::GetPendingSyncStatus(); });
}

// The token is copied and shown nowhere. A service without one gives the empty text.
TESSARA_EXPORT char* GetSimpleAuthTokenForMelio()
{
    return Guarded<char*>(nullptr, Complaint("Melio:: Exception in GetSimpleAuthTokenForMelio"), [] {
        Util::TString token;
        SimpleAuthTokenStore::GetInstance()->GetSimpleAuthToken(kTokenService, token);
        return LocalCopy(token);
    });
}

TESSARA_EXPORT void MelioSetDbPreference()
{
    Guarded(Complaint("Melio:: Exception while writing to the preference"), [] {
        PrefsTag* preferences = PrefGetPrefHandle();
        if (!preferences)
            return;
        Util::TString used;
        preferences->ReadDBPreferences(kFeatureUsed, used);
        if (EqualsExactly(used, kUsed))
        {
            LogInfo("Melio : Preference flag 'MelioIsFeatureUsed' is SET");
            return;
        }
        LogInfo("Melio : Preference flag 'MelioIsFeatureUsed' is NOT SET");
        preferences->WriteDBPreferences(kFeatureUsed, kUsed);
    });
}
