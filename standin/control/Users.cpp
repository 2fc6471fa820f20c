#include "standin/control/Users.h"

#include "standin/control/CompanyFile.h"

namespace standin {
namespace {

User ReadUser(const JsonNode& node)
{
    User user{.name = node["name"].Text(), .email = node["email"].Text(""), .owner = node["owner"].Bool(false)};
    user.admin = node["admin"].Bool(user.owner);
    for (const JsonNode& role : node["roles"].Items())
        user.roleIds.push_back(role.Int());
    for (const JsonNode& feature : node["deniedFeatures"].Items())
        user.denied.emplace(ProgramFeature{feature.Int()}, std::nullopt);
    for (const JsonNode& preference : node["preferences"].Items())
        user.preferences[preference.Key()] = {preference.Text()};
    for (const JsonNode& list : node["preferenceLists"].Items())
        for (const JsonNode& item : list.Items())
            user.preferences[list.Key()].push_back(item.Text());
    return user;
}

// The first user is the one logged in.
const CompanySection kUsers("users", kSettingsOrder, [](const JsonNode& users) {
    if (users.Items().empty())
        users.Reject("a company needs a user");
    std::vector<User> read;
    for (const JsonNode& user : users.Items())
        read.push_back(ReadUser(user));
    The<Users>() = {.all = {}};
    for (User& user : read)
        AddUser(std::move(user));
});

} // namespace

User& AddUser(User user)
{
    auto& all = The<Users>().all;
    if (FindUser(user.name))
        throw std::invalid_argument("there are two users named " + user.name);
    if (!user.id)
        for (user.id = 1; const User& other : all)
            user.id = std::max(user.id, other.id + 1);
    return all.emplace_back(std::move(user));
}

User* FindUser(const std::string& name)
{
    for (User& user : The<Users>().all)
        if (Util::CompareStrings(user.name.c_str(), name.c_str(), Util::CaseInsensitive) == 0)
            return &user;
    return nullptr;
}

User& CurrentUser()
{
    return The<Users>().all[The<Users>().current];
}

User& LogIn(const std::string& name)
{
    const User* user = FindUser(name);
    if (!user)
        user = &AddUser({.name = name});
    for (The<Users>().current = 0; &CurrentUser() != user;)
        ++The<Users>().current;
    return CurrentUser();
}

User& SignInOtherUser(const std::string& name)
{
    User* user = FindUser(name);
    if (!user)
        user = &AddUser({.name = name});
    user->signedIn = true;
    return *user;
}

void SignOutOtherUser(const std::string& name)
{
    if (User* user = FindUser(name))
        user->signedIn = false;
}

void DenyFeature(ProgramFeature feature, std::optional<UserAction> action)
{
    CurrentUser().denied.emplace(feature, action);
}

bool HasRight(ProgramFeature feature, UserAction action)
{
    const auto& denied = CurrentUser().denied;
    return !denied.contains({feature, action}) && !denied.contains({feature, std::nullopt});
}

} // namespace standin
