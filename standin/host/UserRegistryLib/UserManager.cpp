#include "platform/host/UserRegistryLib/UserManager.h"

#include "standin/control/Calls.h"
#include "standin/control/Users.h"

using namespace standin;

namespace UM {
namespace {

UserDef Describe(const User& user)
{
    return {user.name, user.id, user.owner, user.email};
}

} // namespace

std::set<UserDef> UserManager::GetCurrentUsers()
{
    Record("UserManager::GetCurrentUsers");
    std::set<UserDef> users;
    for (const User& user : The<Users>().all)
        users.insert(Describe(user));
    return users;
}

UserDef UserManager::LookupUser(const char* name)
{
    const User* user = Fails("UserManager::LookupUser", name) || !name ? nullptr : FindUser(name);
    return user ? Describe(*user) : UserDef();
}

} // namespace UM
