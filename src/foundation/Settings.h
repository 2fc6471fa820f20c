#pragma once

// Short ways to the host's configuration and preferences. None of them catches what the host throws.

#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <optional>
#include <string>

class PrefsTag;

bool IsSwitchOn(const char* section, const char* key);

// The remote configuration's text, or the fallback when it has none. A configured empty text stays empty.
std::string RemoteValue(const std::string& section, const std::string& key, std::string fallback = {});
std::string RemoteGroupValue(const std::string& section, const std::string& group, const std::string& key,
                             std::string fallback = {});

// From the product's data ini. Its flags are judged by their first character, which is '\0' for an empty value.
char IniFlagCharacter(const char* section, const char* key, const char* fallback);
// On unless the value begins with '0'.
bool IniFlag(const char* section, const char* key, bool fallback);
int IniNumber(const char* section, const char* key, int fallback);

// For guarded work that makes no sense without a company: throws std::runtime_error when none is open.
PrefsTag& RequirePreferences();

// The company's texts, through its preferences object. Without a company a read is empty and a write fails.
Util::TString ReadCompanyPreference(const char* key);
Util::Status WriteCompanyPreference(const char* key, const char* value);

// The current user's text: nothing, or the empty text, when it is missing or cannot be read.
// DBPreferences::SetUserDBPreference writes it.
std::optional<Util::TString> FindUserPreference(const char* key);
Util::TString ReadUserPreference(const char* key);
