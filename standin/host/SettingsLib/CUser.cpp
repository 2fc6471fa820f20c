/*
 * Answers who is logged in, what that user may do and where the user's values are kept.
 * GetCurrentUser and GetUsersAVM return pointers to objects held in shared state, which callers
 * must not delete. Questions about the current user check that a company is open first, while
 * CUser::IsOwner and IsAccountant look their own id up in the Users list.
 */
#include "platform/host/SettingsLib/CUser.h"

#include "platform/host/SettingsLib/CPersistentAggregateValueManager.h"

#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Users.h"
#include "standin/control/ValueStores.h"

#include <algorithm>
#include <map>
#include <utility>

using namespace standin;

namespace {

struct LoggedIn
{
    CUser user{0, ""};
};

// One store object a user, as the host keeps them.
struct StoreObjects
{
    std::map<int, CPersistentAggregateValueManager> byUser;
};

// Returns null for an unknown id. The pointer leads into the users list, so it should be used at
// once and not kept across changes to that list.
const User* UserOf(int id)
{
    const auto& users = The<Users>().all;
    const auto user = std::find_if(users.begin(), users.end(), [id](const User& each) { return each.id == id; });
    return user != users.end() ? &*user : nullptr;
}

} // namespace

CUser* GetCurrentUser()
{
    Record("GetCurrentUser");
    if (!The<CompanyState>().open)
        return nullptr;
    CUser& user = The<LoggedIn>().user;
    // The one CUser is overwritten in place when the id or name differs, so a pointer from an
    // earlier call then describes the new user.
    if (user.GetUserID() != CurrentUser().id || user.GetName() != CurrentUser().name)
        user = CUser(CurrentUser().id, CurrentUser().name);
    return &user;
}

CPersistentAggregateValueManager* CUser::GetUsersAVM() const
{
    Record("CUser::GetUsersAVM", m_id);
    if (The<ValueStores>().usersWithout.contains(m_id))
        return nullptr;
    // The first m_id is the map key and the second the constructor argument. An existing object is
    // left as it is, and map nodes do not move, so a user gets the same pointer each time.
    return &The<StoreObjects>().byUser.try_emplace(m_id, m_id).first->second;
}

bool CUser::IsOwner() const
{
    const User* user = UserOf(m_id);
    return Record("CUser::IsOwner", m_id).Or(user && user->owner);
}

bool CUser::IsAccountant() const
{
    const User* user = UserOf(m_id);
    return Record("CUser::IsAccountant", m_id).Or(user && user->accountant);
}

bool CurrentUserIsOwner()
{
    return Record("CurrentUserIsOwner").Or(The<CompanyState>().open && CurrentUser().owner);
}

bool CurrentUserIsAdminUser()
{
    return Record("CurrentUserIsAdminUser").Or(The<CompanyState>().open && CurrentUser().admin);
}

int GetNumUsersInCompany()
{
    return Record("GetNumUsersInCompany").Or(static_cast<int>(The<Users>().all.size()));
}

Util::TString GetAdminName()
{
    const auto& users = The<Users>().all;
    // The name comes from the first user with the owner flag; the admin flag is not consulted.
    const auto owner = std::find_if(users.begin(), users.end(), [](const User& user) { return user.owner; });
    const bool known = The<CompanyState>().open && owner != users.end();
    return Record("GetAdminName").Or<Util::TString>(known ? owner->name.c_str() : "");
}

bool FeaturePermissionAvailable(ProgramFeature feature, UserAction action, bool showMessage)
{
    return Ask("FeaturePermissionAvailable", feature, action, showMessage).Or(HasRight(feature, action));
}

int PermissionSetErrorMode(int mode)
{
    Note("PermissionSetErrorMode", mode);
    // Returns the previous mode, so a caller can put it back afterwards.
    return std::exchange(The<Users>().permissionErrorMode, mode);
}
