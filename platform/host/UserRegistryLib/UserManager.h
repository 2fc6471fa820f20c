#pragma once

#include "platform/host/UtilitiesLib/TString.h"

#include <set>

namespace UM {

struct UserDef
{
    Util::TString name;
    int id = 0;
    bool isAdministrator = false; // set for the file's owner alone
    Util::TString email;

    friend bool operator<(const UserDef& left, const UserDef& right) { return left.id < right.id; }
};

class UserManager
{
public:
    static std::set<UserDef> GetCurrentUsers();
    // Whatever the name's case. The id is 0 when there is no such user.
    static UserDef LookupUser(const char* name);
};

} // namespace UM
