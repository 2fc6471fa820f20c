/*
 * Answers role and permission questions from the shared Users and RoleEntitlements stores. The two
 * list methods return vectors made with new and keep no pointer to them, so freeing them falls to
 * the caller. An unknown user or role gives an empty vector, not null.
 */
#include "platform/host/RoleRightsLib/PermissionManager.h"

#include "standin/control/Calls.h"
#include "standin/control/RealmUsers.h"
#include "standin/control/Users.h"

using namespace standin;

std::vector<int>* PM::PermissionManager::GetUserRoleIds(int userId)
{
    Record("PermissionManager::GetUserRoleIds", userId);
    for (const User& user : The<Users>().all)
        if (user.id == userId)
            return new std::vector<int>(user.roleIds);
    return new std::vector<int>();
}

// The EntitlementDef objects are allocated one by one, so the caller has to free them as well as
// the vector. The inherited flag is recorded but does not change the result.
std::vector<PM::EntitlementDef*>* PM::PermissionManager::GetEntitlements(int roleId, int area, bool inherited)
{
    Record("PermissionManager::GetEntitlements", roleId, area, inherited);
    auto* entitlements = new std::vector<EntitlementDef*>();
    const auto& roles = The<RoleEntitlements>().byRole;
    // An area of -1 takes every entitlement of the role; any other value must equal firstId.
    if (const auto found = roles.find(roleId); found != roles.end())
        for (const RoleEntitlement& each : found->second)
            if (area == -1 || area == each.firstId)
                entitlements->push_back(new EntitlementDef(each.firstId, each.secondId, each.anyAction));
    return entitlements;
}

bool PM::PermissionManager::GetRoleActionAssociation(int roleId, int area, ULONG& accessMask)
{
    if (Fails("PermissionManager::GetRoleActionAssociation", roleId, area))
        return false;
    const auto& masks = The<RoleEntitlements>().accessMasks;
    const auto found = masks.find({roleId, area});
    // A role and area without a stored mask still succeed, with a mask of 0. Only the failure path
    // above leaves accessMask untouched.
    accessMask = found != masks.end() ? found->second : 0;
    return true;
}

bool PM::PermissionManager::GetIfFullAccessIsAllowed(const RoleDef* definition, int roleId)
{
    Record("PermissionManager::GetIfFullAccessIsAllowed", definition ? definition->roleId : roleId, roleId);
    // A definition overrides the roleId argument: with a definition for role 7 and an argument of
    // 3, role 7 is looked up.
    return The<RoleEntitlements>().fullAccess.contains(definition ? definition->roleId : roleId);
}
