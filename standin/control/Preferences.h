#pragma once

// The company's preferences. Those of PrefsTag and CDynamicPrefs are named after their getters, without the "Get":
//
//     SetPref("UseANumbers", true);
//     SetPref("CurrentClosingDate", "2023-12-31");
//     SetPref("PaymentReceiptStyle", styleRecNum);
//
// Preferences.cpp lists them with their defaults; any other name throws.
//
// Who owns what. The store of values, the notices of a change and the DBPreferences texts are the stand-in's core. The
// table in Preferences.cpp is the one list of names: an area that reads a preference adds it there, in the group of
// what it is about (the company and its file, closing, features, payments and services, forms, messages, the
// calendar), once, whichever areas read it later; the getters are PrefsTag's and CDynamicPrefs', declared in
// platform/host/SettingsLib/. A user's own texts are standin::User's (Users.h).

#include "platform/host/SettingsLib/PrefsTag.h"
#include "standin/control/Host.h"
#include "standin/control/NoCase.h"
#include "standin/control/Value.h"

#include <array>
#include <optional>
#include <vector>

// What one PrefsTag shows.
struct PrefsValues
{
    struct Alert
    {
        short state = 0;
        short visibility = 0;
    };

    PrefsValues();

    standin::Value& operator[](std::string_view name);

    std::map<std::string_view, standin::Value> byName;
    std::map<std::string, Alert> alerts;
    // The company's address as printed, which the host changes in place.
    std::array<std::array<char, PrefsTag::kAddressLineWidth + 1>, PrefsTag::kAddressLines> addressLines{};
    std::vector<std::string> visibleAlerts;
};

namespace standin {

Value Pref(std::string_view name);
void SetPref(std::string_view name, Value value);
// As the user does it: the listeners are told.
void ChangePref(std::string_view name, Value value);

// The company's texts of DBPreferences. Those of a user are in standin::User.
struct CompanyTexts
{
    NoCaseMap<std::vector<std::string>> byKey;
};

// The texts of DBPreferences, for the company and for the current user. Nothing for a key that was never written.
std::optional<std::string> CompanyPreference(const std::string& key);
std::optional<std::string> UserPreference(const std::string& key);
void SetCompanyPreference(const std::string& key, const std::string& text);
void SetUserPreference(const std::string& key, const std::string& text);

} // namespace standin
