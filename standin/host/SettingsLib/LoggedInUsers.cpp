/*
 * Reports who is signed in to the open company. The counts include the current user, while the
 * name functions leave that user out; both rely on IsOtherSignedIn. With no company open the
 * defaults are 0 or an empty list.
 */
#include "platform/host/SettingsLib/LoggedInUsers.h"

#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Users.h"

#include <cstring>

using namespace standin;

namespace {

// The current user is recognized by address, not by id, so the argument must be a reference into
// the users list and not a copy.
bool IsOtherSignedIn(const User& user)
{
    return user.signedIn && &user != &CurrentUser();
}

} // namespace

short GetCurrentUserID()
{
    return Record("GetCurrentUserID").Or<short>(The<CompanyState>().open ? static_cast<short>(CurrentUser().id) : 0);
}

Util::TString MorvGetUserName(int userId, UserSearchMode mode)
{
    std::string name;
    // The loop does not stop at a match, so the last user with the id would win. An unknown id
    // gives an empty name, and mode is only recorded.
    for (const User& user : The<Users>().all)
        if (user.id == userId)
            name = user.name;
    return Record("MorvGetUserName", userId, static_cast<int>(mode)).Or(name);
}

int GetNumLoggedInUsers()
{
    int count = The<CompanyState>().open ? 1 : 0;
    // A count of 0 blocks the addition, so it stays 0 with no company open. With two others signed
    // in it goes 1, 2, 3.
    for (const User& user : The<Users>().all)
        count += count && IsOtherSignedIn(user);
    return Record("GetNumLoggedInUsers").Or(count);
}

short GetNumberOfLoggedOnUsers()
{
    int count = The<CompanyState>().open ? 1 : 0;
    for (const User& user : The<Users>().all)
        count += count && IsOtherSignedIn(user);
    return Record("GetNumberOfLoggedOnUsers").Or(static_cast<short>(count));
}

void GetOtherLoggedInUserNames(char* slots)
{
    Record("GetOtherLoggedInUserNames");
    if (!The<CompanyState>().open)
        return;
    for (const User& user : The<Users>().all)
        if (IsOtherSignedIn(user))
        {
            // Names are cut to leave room for a terminating zero. The buffer needs one slot for
            // each other signed-in user, and slots beyond those are not written.
            const std::size_t length = std::min(user.name.size(), kLoggedInUserNameSlot - 1);
            std::memset(slots, 0, kLoggedInUserNameSlot);
            std::memcpy(slots, user.name.data(), length);
            slots += kLoggedInUserNameSlot;
        }
}

Util::TString GetOtherLoggedInUserNamesList()
{
    std::string list;
    if (The<CompanyState>().open)
        for (const User& user : The<Users>().all)
            if (IsOtherSignedIn(user))
                list += user.name + "\n";
    return Record("GetOtherLoggedInUserNamesList").Or(list);
}
