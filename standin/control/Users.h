#pragma once

// The users of the company file and their rights. It starts with one, the owner "Admin", who is logged in.
// A user has every right that has not been denied.

#include "platform/host/SettingsLib/Permissions.h"
#include "standin/control/Host.h"
#include "standin/control/NoCase.h"

#include <deque>
#include <optional>
#include <set>
#include <vector>

namespace standin {

struct User
{
    int id = 0; // 0 takes the next one
    std::string name;
    std::string email;
    bool owner = false;
    bool admin = false;
    bool accountant = false; // an outside accountant
    // Signed in to the company file beside the current user, who always is.
    bool signedIn = false;
    bool mayChangeClosedBooks = true;
    std::vector<int> roleIds;
    // No action stands for every action.
    std::set<std::pair<ProgramFeature, std::optional<UserAction>>> denied;
    // The user's texts of DBPreferences. A single text is a list of one.
    NoCaseMap<std::vector<std::string>> preferences;
};

struct Users
{
    std::deque<User> all = {{.id = 1, .name = "Admin", .owner = true, .admin = true}};
    std::size_t current = 0;
};

// Throws when the name is taken.
User& AddUser(User user);
// Whatever the name's case. Null when there is no such user.
User* FindUser(const std::string& name);
User& CurrentUser();
// A name that is new becomes an ordinary user first.
User& LogIn(const std::string& name);
// Another user signs in to, or out of, the same company file; one that is new becomes an ordinary user first.
User& SignInOtherUser(const std::string& name);
void SignOutOtherUser(const std::string& name);

// Both are about the current user. No action stands for every action.
void DenyFeature(ProgramFeature feature, std::optional<UserAction> action = {});
bool HasRight(ProgramFeature feature, UserAction action);

} // namespace standin
