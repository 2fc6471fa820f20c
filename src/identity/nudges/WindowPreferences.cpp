// Preferences that the managed sign-in windows read and write through the bridge, as texts.

#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Settings.h"
#include "src/foundation/Text.h"
#include "tessara/identity.h"

namespace {

constexpr const char* kAdminEmail = "ADMINEMAILID";

Util::TString CompanyName()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences ? preferences->GetCompanyName() : Util::TString();
}

} // namespace

void GetTheAdminEmailID(wchar_t*& out)
{
    LogInfo("LoginNudgeHelper::GetTheAdminEmailID");
    Guarded(Complaint("LoginNudgeHelper::GetTheAdminEmailID - Failed to execute."),
            [&] { out = ToSystemBstr(ReadCompanyPreference(kAdminEmail)).Detach(); });
}

void SetTheAdminEmailID(char* email)
{
    LogInfo("LoginNudgeHelper::SetTheAdminEmailID");
    Guarded(Complaint("LoginNudgeHelper::SetTheAdminEmailID - Failed to execute."),
            [&] { WriteCompanyPreference(kAdminEmail, TextView(email).data()); });
}

char* ReadDBPreference(char* key)
{
    return TaskCopy(ReadCompanyPreference(TextView(key).data()));
}

void ReadUserDBPreferences(char* key, wchar_t*& out)
{
    Guarded(Complaint("LoginNudgeHelper::ReadUserDBPreferences : is throwing exception in code"), [&] {
        if (const auto value = FindUserPreference(TextView(key).data()))
            out = ToBstr(*value).Detach();
    });
}

int WriteUserPreferencesToDB(char* key, char* value)
{
    return Guarded(0, Complaint("LoginNudgeHelper::WriteUserPreferencesToDB : is throwing exception in code"), [&] {
        return DBPreferences::SetUserDBPreference(TextView(key).data(), TextView(value).data()).Succeeded() ? 1 : 0;
    });
}

char* GetCompanyNameForRM()
{
    return TaskCopy(CompanyName());
}

char* GetCompanyNameForEmail()
{
    return GetCompanyNameForRM();
}
