#pragma once

// What the sign-in tests read back of the preferences, and how they hand texts to exports that take them writable.

#include "standin/control/Preferences.h"

#include <string>

// The exports do not write to their texts.
inline char* Text(const char* text)
{
    return const_cast<char*>(text);
}

// "<none>" for a key never written.
inline std::string Stored(const std::string& key)
{
    return standin::CompanyPreference(key).value_or("<none>");
}

inline std::string StoredForUser(const std::string& key)
{
    return standin::UserPreference(key).value_or("<none>");
}
