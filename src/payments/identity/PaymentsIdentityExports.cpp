// The flat interface of the payments sign-in identity that the host and the managed payments layer call: questions
// and requests of the identity, the persistent header's login icon, the current user, configured addresses, and the
// company's and the user's preference texts. Most forward one call and guard nothing, so that what the managed
// layer throws reaches its caller.

#include "platform/host/CommandsUiLib/PersistentHeader.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/SettingsLib/LoggedInUsers.h"
#include "platform/host/UtilitiesLib/StringFunctions.h"
#include "platform/interop/AppShell.h"
#include "platform/interop/MorvURLHelper.h"
#include "platform/interop/PaymentsIdentity.h"
#include "src/foundation/Guard.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/tracking/Tracking.h"
#include "src/payments/identity/PaymentsIdentity.h"
#include "src/payments/tracking/PaymentsEvents.h"
#include "tessara/payments.h"

namespace {

using PreferenceRead = Util::Status (*)(const char*, Util::TString&);
using PreferenceWrite = Util::Status (*)(const char*, const char*);

// A read that fails leaves the empty text, which is also what a missing key gives.
Util::TString ReadPreference(PreferenceRead read, const char* key)
{
    Util::TString value;
    read(key, value);
    return value;
}

int ReadNumber(PreferenceRead read, const char* key)
{
    return LeadingNumberOrZero(ReadPreference(read, key));
}

void WriteNumber(PreferenceWrite write, const char* key, int value)
{
    write(key, Formatted("%d", value).c_str());
}

} // namespace

TESSARA_EXPORT const wchar_t* AuthenticateURL(wchar_t* url)
{
    return PaymentsIdentityViewModel().AuthenticateURL(url);
}

TESSARA_EXPORT const wchar_t* GetPaymentsHydratedURL(const char* url)
{
    const Bstr address(Util::AllocBSTRFromString(url));
    return PaymentsIdentityViewModel().GetPaymentsHydratedURL(address.Get());
}

TESSARA_EXPORT const wchar_t* GetPaymentIdentityStatus()
{
    return PaymentsIdentityViewModel().GetPaymentIdentityStatus();
}

TESSARA_EXPORT const wchar_t* isRealmMergeLinkingEnabled()
{
    return PaymentsIdentityViewModel().isRealmMergeLinkingEnabled();
}

TESSARA_EXPORT bool SignInUsingPaymentsIdentity(bool silently)
{
    return PaymentsIdentityViewModel().SignInUsingPaymentsIdentity(silently);
}

TESSARA_EXPORT int CanShowUserLoginIcon()
{
    CPaymentsIdentity::GetInstance();
    return PaymentsIdentityViewModel().ShouldShowLoginIcon();
}

TESSARA_EXPORT int GetUserLoginStatus()
{
    CPaymentsIdentity::GetInstance();
    return PaymentsIdentityViewModel().GetLoginStatus();
}

// An e-mail that does not fit leaves the buffer empty rather than cut.
TESSARA_EXPORT bool GetCurrentUserEmail(char* buffer, unsigned int size)
{
    CPaymentsIdentity::GetInstance();
    const std::string email = ToNarrow(PaymentsIdentityViewModel().GetUserEmail());
    if (buffer && size > 0)
    {
        buffer[0] = '\0';
        CopyToBuffer(email, buffer, size);
    }
    return true;
}

TESSARA_EXPORT void DisplayPaymentsLoginIcon(int status, const char* text, bool flag)
{
    if (CMorvPersistentHeader* header = CMorvPersistentHeader::GetInstance())
        header->ShowUserLoginIcon(status, text, flag);
}

TESSARA_EXPORT void HidePaymentsLoginIcon()
{
    if (CMorvPersistentHeader* header = CMorvPersistentHeader::GetInstance())
        header->HideUserLoginIcon();
}

TESSARA_EXPORT void RefreshPaymentsLoginStatus(int status, const char* text)
{
    if (CMorvPersistentHeader* header = CMorvPersistentHeader::GetInstance())
        header->RefreshUserLoginIconStatus(status, text, false);
}

TESSARA_EXPORT const wchar_t* GetAppShellCurrentCloudEnvironment()
{
    return MorvDTAppShellEnvironmentConfig().GetAppShellCurrentCloudEnvironment();
}

TESSARA_EXPORT char* GetCurrentUserName()
{
    return TaskCopy(MorvGetUserName(GetCurrentUserID(), UserSearchMode::ById));
}

TESSARA_EXPORT char* GetURLFromConfig(const char* urlKey, const char* section, const char* key)
{
    return Guarded<char*>(nullptr, Complaint("GetURLFromConfig - Exception in reading URL values from config"), [&] {
        const std::string url = MorvURLHelper::GetWebURL(std::string(TextView(urlKey)), std::string(TextView(section)),
                                                         std::string(TextView(key)));
        return LocalCopy(url);
    });
}

TESSARA_EXPORT void TrackPaymentsEvent(const char* eventText)
{
    TrackText(kPaymentsUsageEvent, eventText);
}

TESSARA_EXPORT int GetCompanyPreferences_Integer(const char* key)
{
    return ReadNumber(DBPreferences::GetCompanyDBPreference, key);
}

TESSARA_EXPORT char* GetCompanyPreferences_String(const char* key)
{
    return TaskCopy(ReadPreference(DBPreferences::GetCompanyDBPreference, key));
}

TESSARA_EXPORT void SetCompanyPreferences_Integer(const char* key, int value)
{
    WriteNumber(DBPreferences::SetCompanyDBPreference, key, value);
}

TESSARA_EXPORT void SetCompanyPreferences_String(const char* key, const char* value)
{
    DBPreferences::SetCompanyDBPreference(key, value);
}

TESSARA_EXPORT int GetUserPreferences_Integer(const char* key)
{
    return ReadNumber(DBPreferences::GetUserDBPreference, key);
}

TESSARA_EXPORT char* GetUserPreferences_String(const char* key)
{
    return TaskCopy(ReadPreference(DBPreferences::GetUserDBPreference, key));
}

TESSARA_EXPORT void SetUserPreferences_Integer(const char* key, int value)
{
    WriteNumber(DBPreferences::SetUserDBPreference, key, value);
}

TESSARA_EXPORT void SetUserPreferences_String(const char* key, const char* value)
{
    DBPreferences::SetUserDBPreference(key, value);
}
