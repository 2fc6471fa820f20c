#include "platform/interop/KivraHelper.h"

#include "standin/control/Calls.h"
#include "standin/control/Identity.h"

#include <initializer_list>

using namespace standin;

namespace {

// The service answers only the signed-in user, and only with that user's header in hand.
bool Authorised()
{
    const auto& identity = The<Identity>();
    return !identity.oauthHeader.empty() && identity.realmHelperHeader == identity.oauthHeader;
}

// The realm's facts, or null when the service would not answer about it.
const RealmFacts* FactsOf(const std::string& realmId)
{
    const auto& realms = The<Identity>().realms;
    const auto found = realms.find(realmId);
    return Authorised() && found != realms.end() ? &found->second : nullptr;
}

// Whether the user holds one of the roles in the realm. No roles at all stands for any role.
bool HasRole(const char* call, const std::string& realmId, std::initializer_list<RealmRole> roles)
{
    const auto& identity = The<Identity>();
    const auto found = identity.roles.find(realmId);
    bool answer = Authorised() && found != identity.roles.end();
    if (answer && roles.size() > 0)
    {
        answer = false;
        for (const RealmRole role : roles)
            answer = answer || found->second == role;
    }
    return Record(call, realmId).Or(answer);
}

// A fact of the realm kept by persona; false, with `out` as it was, when the service has none.
template <class Fact>
bool FindFact(const char* call, const std::string& realmId, const std::string& persona,
              std::map<std::string, Fact> RealmFacts::*facts, Fact& out)
{
    const RealmFacts* realm = FactsOf(realmId);
    if (Fails(call, realmId, persona) || !realm)
        return false;
    const auto found = (realm->*facts).find(persona);
    if (found == (realm->*facts).end())
        return false;
    out = found->second;
    return true;
}

} // namespace

void KivraHelper::SetOauthHeader(std::string header)
{
    Record("KivraHelper::SetOauthHeader");
    The<Identity>().realmHelperHeader = std::move(header);
}

bool KivraHelper::IsUserPartOfRealm(const std::string& realmId)
{
    return HasRole("KivraHelper::IsUserPartOfRealm", realmId, {});
}

bool KivraHelper::IsUserMasterAdminOfRealm(const std::string& realmId)
{
    return HasRole("KivraHelper::IsUserMasterAdminOfRealm", realmId, {RealmRole::MasterAdmin});
}

bool KivraHelper::IsUserAdminOfRealm(const std::string& realmId)
{
    return HasRole("KivraHelper::IsUserAdminOfRealm", realmId, {RealmRole::Admin, RealmRole::MasterAdmin});
}

bool KivraHelper::IsUserCompanyAdminOfRealm(const std::string& realmId)
{
    return HasRole("KivraHelper::IsUserCompanyAdminOfRealm", realmId, {RealmRole::CompanyAdmin});
}

bool KivraHelper::IsUserEmployeeOfRealm(const std::string& realmId)
{
    return HasRole("KivraHelper::IsUserEmployeeOfRealm", realmId, {RealmRole::Employee});
}

bool KivraHelper::GetPersonasOfRealm(const std::string& realmId, std::string& personas)
{
    const RealmFacts* facts = FactsOf(realmId);
    if (Fails("KivraHelper::GetPersonasOfRealm", realmId) || !facts)
        return false;
    personas = facts->personas;
    return true;
}

bool KivraHelper::GetPersonaOfferingRoleList(const std::string& realmId, const std::string& text,
                                             std::vector<std::string>& roles)
{
    return FindFact("KivraHelper::GetPersonaOfferingRoleList", realmId, text, &RealmFacts::offeringRoles, roles);
}

bool KivraHelper::GetPersonaType(const std::string& realmId, const std::string& text, std::string& type)
{
    return FindFact("KivraHelper::GetPersonaType", realmId, text, &RealmFacts::personaTypes, type);
}

bool KivraHelper::IsEmailPartOfRealm(const std::string& realmId, std::string& email, bool& found, std::string& text)
{
    const RealmFacts* facts = FactsOf(realmId);
    if (Fails("KivraHelper::IsEmailPartOfRealm", realmId, email) || !facts)
        return false;
    const auto member = facts->members.find(email);
    found = member != facts->members.end();
    text = found ? member->second : std::string();
    return true;
}

unsigned int KivraHelper::GetAssociatedRealmCount(int kind)
{
    return Record("KivraHelper::GetAssociatedRealmCount", kind)
        .Or(The<Identity>().iamUserId.empty() ? 0u : The<Identity>().associatedRealms);
}

void KivraHelper::UpdateCompanyDataToCloudAsync(wchar_t*& first, wchar_t*& second)
{
    Record("KivraHelper::UpdateCompanyDataToCloudAsync", first, second);
}

void KivraHelper::UpdateEINToRealm(wchar_t* employerId)
{
    Record("KivraHelper::UpdateEINToRealm", employerId);
}
