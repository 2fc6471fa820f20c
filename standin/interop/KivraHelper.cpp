#include "platform/interop/KivraHelper.h"

#include "standin/control/Calls.h"
#include "standin/control/Identity.h"

using namespace standin;

namespace {

// The service answers only with the header of the signed-in user.
bool HasRole(const char* call, const std::string& realmId, RealmRole least)
{
    const auto& identity = The<Identity>();
    const auto found = identity.roles.find(realmId);
    const bool answer = !identity.oauthHeader.empty() && identity.realmHelperHeader == identity.oauthHeader &&
                        found != identity.roles.end() && found->second >= least;
    return Record(call, realmId).Or(answer);
}

} // namespace

void KivraHelper::SetOauthHeader(std::string header)
{
    Record("KivraHelper::SetOauthHeader");
    The<Identity>().realmHelperHeader = std::move(header);
}

bool KivraHelper::IsUserPartOfRealm(const std::string& realmId)
{
    return HasRole("KivraHelper::IsUserPartOfRealm", realmId, RealmRole::Member);
}

bool KivraHelper::IsUserMasterAdminOfRealm(const std::string& realmId)
{
    return HasRole("KivraHelper::IsUserMasterAdminOfRealm", realmId, RealmRole::MasterAdmin);
}

bool KivraHelper::IsUserAdminOfRealm(const std::string& realmId)
{
    return HasRole("KivraHelper::IsUserAdminOfRealm", realmId, RealmRole::Admin);
}
