#include "platform/host/DbPrefsLib/DBPreferences.h"

#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Preferences.h"
#include "standin/control/Users.h"
#include "standin/host/DbPrefsLib/TextStore.h"

using namespace standin;
using Util::Status;
using Util::TString;

namespace {

using Store = NoCaseMap<Texts>;

// Each gives null when the store cannot be reached.
Store* CompanyStore(bool failed)
{
    return !failed && The<CompanyState>().open ? &The<CompanyTexts>().byKey : nullptr;
}

Store* UserStore(bool failed, User* user = &CurrentUser())
{
    return !failed && The<CompanyState>().open && user ? &user->preferences : nullptr;
}

Status Read(const Store* store, const char* key, std::vector<TString>& values)
{
    values.clear();
    if (!store)
        return Status::Failure();
    const Texts* texts = FindNoCase(*store, key);
    if (!texts)
        return Status::NotFound();
    values.assign(texts->begin(), texts->end());
    return Status::Success();
}

Status Read(const Store* store, const char* key, TString& value)
{
    std::vector<TString> values;
    const Status status = Read(store, key, values);
    value = values.empty() ? TString() : values.front();
    return status;
}

Status Write(Store* store, const char* key, const std::vector<TString>& values)
{
    if (!store || !key)
        return Status::Failure();
    (*store)[key] = Texts(values.begin(), values.end());
    return Status::Success();
}

} // namespace

Status standin::ReadCompanyText(const char* call, const char* key, TString& value)
{
    return Read(CompanyStore(Fails(call, key)), key, value);
}

Status standin::WriteCompanyText(const char* call, const char* key, const char* value)
{
    return Write(CompanyStore(Fails(call, key, value)), key, {value});
}

Status DBPreferences::GetCompanyDBPreference(const char* key, TString& value)
{
    return ReadCompanyText("DBPreferences::GetCompanyDBPreference", key, value);
}

Status DBPreferences::SetCompanyDBPreference(const char* key, const char* value)
{
    return WriteCompanyText("DBPreferences::SetCompanyDBPreference", key, value);
}

Status DBPreferences::GetCompanyDBPreference(const char* key, std::vector<TString>& values)
{
    return Read(CompanyStore(Fails("DBPreferences::GetCompanyDBPreference", key)), key, values);
}

Status DBPreferences::GetUserDBPreference(const char* key, TString& value)
{
    return Read(UserStore(Fails("DBPreferences::GetUserDBPreference", key)), key, value);
}

Status DBPreferences::SetUserDBPreference(const char* key, const char* value)
{
    return Write(UserStore(Fails("DBPreferences::SetUserDBPreference", key, value)), key, {value});
}

Status DBPreferences::GetUserDBPreferenceArray(const char* key, std::vector<TString>& values)
{
    return Read(UserStore(Fails("DBPreferences::GetUserDBPreferenceArray", key)), key, values);
}

Status DBPreferences::SetUserDBPreferenceArray(const char* key, const std::vector<TString>& values)
{
    return Write(UserStore(Fails("DBPreferences::SetUserDBPreferenceArray", key)), key, values);
}

Status DBPreferences::GetDBPreferenceForUser(const char* userName, const char* key, TString& value)
{
    const bool failed = Fails("DBPreferences::GetDBPreferenceForUser", userName, key);
    return Read(UserStore(failed, userName ? FindUser(userName) : nullptr), key, value);
}

Status DBPreferences::SetDBPreferenceForUser(const char* userName, const char* key, const char* value)
{
    const bool failed = Fails("DBPreferences::SetDBPreferenceForUser", userName, key, value);
    return Write(UserStore(failed, userName ? FindUser(userName) : nullptr), key, {value});
}
