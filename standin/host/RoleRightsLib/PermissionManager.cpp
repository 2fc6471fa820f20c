#include "platform/host/RoleRightsLib/PermissionManager.h"

#include "standin/control/Calls.h"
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
