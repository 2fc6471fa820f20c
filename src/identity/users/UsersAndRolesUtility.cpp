// The current user's roles, and whether the realm's connected users hold any of the roles that a window asks about.

#include "platform/host/RoleRightsLib/PermissionManager.h"
#include "platform/host/SettingsLib/CUser.h"
#include "platform/host/UserRegistryLib/UserManager.h"
#include "platform/interop/RealmManagement.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "tessara/identity.h"

#include <algorithm>

namespace {

// Whether the signed-in user may see the realm's users: an administrator of the realm, or a company without one.
bool MayCountRealmUsers()
{
    Bstr realmId;
    GetKivraRealmId(realmId.Put());
    if (SysStringLen(realmId.Get()) == 0)
        return true;
    BSTR realm = realmId.Get();
    return IsUserAdminOfRealm(realm);
}

} // namespace

int getRealmUserCountInRoles(wchar_t* roleNames, int& userCount, bool checkAdmin)
{
    userCount = 0;
    return Guarded(-1, Complaint("Exception occured in getRealmUserCountInRole"), [&] {
        if (!roleNames || !*roleNames)
        {
            LogError("Invalid Input provided to getRealmUserCountInRole");
            return -1;
        }
        if (checkAdmin && !MayCountRealmUsers())
        {
            LogInfo("MMA or CA check failed");
            return -1;
        }
        std::vector<realmUserOfferingRole> users;
        getConnectedUserOfferingRolesFromRealm(users);
        userCount = static_cast<int>(users.size());
        std::vector<Util::TString> wanted;
        TokenizeTString(Util::TString(roleNames), ",", wanted);
        for (const realmUserOfferingRole& user : users)
            for (const std::string& role : user.offeringRoles)
                if (std::find(wanted.begin(), wanted.end(), Util::TString(role)) != wanted.end())
                    return 1;
        return 0;
    });
}

std::vector<int>* GetSybaseRoleIdsForUser()
{
    const CUser* current = GetCurrentUser();
    if (!current)
    {
        LogError("UsersAndRolesUtility::%s : Error in fetching current User", __func__);
        return nullptr;
    }
    const UM::UserDef user = UM::UserManager::LookupUser(current->GetName() ? current->GetName() : "");
    return PM::PermissionManager::GetUserRoleIds(user.id);
}
