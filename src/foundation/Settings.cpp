/*
 * Wraps the host's switches, remote configuration, data ini and preferences in plain calls.
 * Company preferences go through the handle of the open company, which is fetched anew on each
 * call and may be null; user preferences go through DBPreferences instead.
 */
#include "src/foundation/Settings.h"

#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/ToolsLib/DataIni.h"
#include "platform/host/ToolsLib/KillSwitchHelper.h"
#include "platform/host/UtilitiesLib/DCE.h"
#include "platform/host/UtilitiesLib/PrivateProfile.h"

#include <stdexcept>

bool IsSwitchOn(const char* section, const char* key)
{
    return KillSwitchHelper::getInstance()->IsFeatureEnabled(section, key);
}

std::string RemoteValue(const std::string& section, const std::string& key, std::string fallback)
{
    // `fallback` is both the default and the output argument: it is returned as the call leaves
    // it.
    FileSystem::DCE::GetValue2(section, key, fallback);
    return fallback;
}

std::string RemoteGroupValue(const std::string& section, const std::string& group, const std::string& key,
                             std::string fallback)
{
    FileSystem::DCE::GetValue3(section, group, key, fallback);
    return fallback;
}

char IniFlagCharacter(const char* section, const char* key, const char* fallback)
{
    constexpr DWORD kFlagSize = 5;
    // Zeroed, so the first character is '\0' if nothing is written. Four characters and a
    // terminator fit, though only the first is used.
    char value[kFlagSize] = {};
    _UtilGetPrivateProfileString(section, key, fallback, value, kFlagSize, GetMorvDataIniFileName());
    return value[0];
}

bool IniFlag(const char* section, const char* key, bool fallback)
{
    // The fallback is passed as text so that a missing key goes through the same test as a stored
    // value. "0" and "01" are off; "1", "no" and an empty value are on.
    return IniFlagCharacter(section, key, fallback ? "1" : "0") != '0';
}

int IniNumber(const char* section, const char* key, int fallback)
{
    return static_cast<int>(_UtilGetPrivateProfileInt(section, key, fallback, GetMorvDataIniFileName()));
}

PrefsTag& RequirePreferences()
{
    PrefsTag* preferences = PrefGetPrefHandle();
    // Turning the null handle into an exception here lets callers use the reference without a
    // check.
    if (!preferences)
        throw std::runtime_error("no company file is open");
    return *preferences;
}

Util::TString ReadCompanyPreference(const char* key)
{
    Util::TString value;
    if (const PrefsTag* preferences = PrefGetPrefHandle())
        preferences->ReadDBPreferences(key, value);
    return value;
}

Util::Status WriteCompanyPreference(const char* key, const char* value)
{
    PrefsTag* preferences = PrefGetPrefHandle();
    return preferences ? preferences->WriteDBPreferences(key, value) : Util::Status::Failure("no company file is open");
}

std::optional<Util::TString> FindUserPreference(const char* key)
{
    Util::TString value;
    // Only a failed read gives nothing; a preference stored as empty text comes back as a present,
    // empty value.
    return DBPreferences::GetUserDBPreference(key, value).Succeeded() ? std::optional(value) : std::nullopt;
}

Util::TString ReadUserPreference(const char* key)
{
    // Here a failed read and a stored empty text look the same; use FindUserPreference where the
    // difference matters.
    return FindUserPreference(key).value_or("");
}
