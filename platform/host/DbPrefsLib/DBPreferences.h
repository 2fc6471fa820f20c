#pragma once

#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <vector>

// Texts kept in the company file, for the company or for one user, under keys whose case does not matter.
// A read that fails empties its output; for a key that was never written its status is "not found".
// Everything fails while no company is open.
class DBPreferences
{
public:
    static Util::Status GetCompanyDBPreference(const char* key, Util::TString& value);
    static Util::Status SetCompanyDBPreference(const char* key, const char* value);
    // The list form, for a key that holds several texts.
    static Util::Status GetCompanyDBPreference(const char* key, std::vector<Util::TString>& values);

    // For the current user.
    static Util::Status GetUserDBPreference(const char* key, Util::TString& value);
    static Util::Status SetUserDBPreference(const char* key, const char* value);
    static Util::Status GetUserDBPreferenceArray(const char* key, std::vector<Util::TString>& values);
    static Util::Status SetUserDBPreferenceArray(const char* key, const std::vector<Util::TString>& values);

    static Util::Status GetDBPreferenceForUser(const char* userName, const char* key, Util::TString& value);
    static Util::Status SetDBPreferenceForUser(const char* userName, const char* key, const char* value);
};
