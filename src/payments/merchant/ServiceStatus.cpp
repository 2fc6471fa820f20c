#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/ObjectBroker/MerchantServices.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ObjectBroker.h"
#include "src/foundation/Text.h"
#include "tessara/payments.h"

#include <cstring>

namespace {

// The payments entries, in the order in which they are written.
constexpr const char* kPaymentsEntries[] = {"mas.morvn", "signio.morvn", "scancheck.morvn", "keycheck.morvn"};

// Null when the broker or the object cannot be had; nothing is logged.
template <class Interface>
ComPtr<Interface> HostObject()
{
    return Guarded(ComPtr<Interface>(), Silently, [] { return ObjectBroker().Get<Interface>(); });
}

bool StoreStatus(IServiceSignupStatus& signup, const char* entry, const char* status)
{
    return Guarded(false, Silently, [&] {
        const Bstr entryText = ToSystemBstr(entry);
        const Bstr statusText = ToSystemBstr(status);
        return SUCCEEDED(signup.SetSignupStatus(entryText.Get(), statusText.Get()));
    });
}

} // namespace

bool SetPaymentsServiceSignupStatus(const char* status)
{
    const auto signup = HostObject<IServiceSignupStatus>();
    if (!signup)
        return false;
    for (const char* entry : kPaymentsEntries)
    {
        if (!StoreStatus(*signup, entry, status))
        {
            LogError("SetServiceSignupStatus::Failed to update signup status %s into Company File", entry);
            return false;
        }
    }
    LogInfo("SetServiceSignupStatus: Successfully updated Signup Status %s", status);
    return true;
}

bool SetServiceSignupStatus(const char* entry, const char* status)
{
    const auto signup = HostObject<IServiceSignupStatus>();
    if (!signup)
        return false;
    if (!StoreStatus(*signup, entry, status))
    {
        LogError("SetServiceSignupStatus::Failed to update signup status %s into Company File", entry);
        return false;
    }
    LogInfo("SetServiceSignupStatus: Successfully updated Signup %s Status", entry);
    return true;
}

bool SetPaymentsServiceUserSPAStatus(const char* status)
{
    const auto preferences = HostObject<ICompanyPreferences>();
    if (!preferences)
    {
        LogInfo("\t SetPaymentsUserSPAStatus Failed to update UserSPAStatus");
        return false;
    }
    const bool stored = Guarded(false, Silently, [&] {
        const Bstr name = ToSystemBstr("UserSPAStatus");
        const Bstr value = ToSystemBstr(status);
        return SUCCEEDED(preferences->SetTextPreference(name.Get(), value.Get()));
    });
    if (!stored)
    {
        LogInfo("\t SetPaymentsUserSPAStatus: Failed to update UserSPAStatus into Company File");
        return false;
    }
    LogInfo("\t SetPaymentsUserSPAStatus: Successfully updated UserSPAStatus into Company File");
    return true;
}

bool SetDBPreference(const wchar_t* key, const wchar_t* value)
{
    return Guarded(false, Silently, [&] {
        return DBPreferences::SetCompanyDBPreference(ToNarrow(key).c_str(), ToNarrow(value).c_str()).Succeeded();
    });
}

bool SetEMVFallbackDBPreference(const char* value)
{
    return value && Guarded(false, Silently, [&] {
               return DBPreferences::SetCompanyDBPreference("EMVNonFallbackAIDList", value).Succeeded();
           });
}

void LogOPSErrorMsg(const char* text)
{
    // The text is the format: one with a "%" could ask for arguments that are not there.
    if (text && *text && !std::strchr(text, '%'))
        LogError(text);
}
