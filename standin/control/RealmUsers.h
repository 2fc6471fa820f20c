#pragma once

// The realm's user management: its master administrator, the realm users connected to the company, and the
// company-file users that were added to the realm. It also keeps the entitlements of the company file's roles.

#include "platform/interop/RealmManagement.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace standin {

struct RealmUsers
{
    // Name, e-mail address and user id; all empty while the realm has none.
    std::string masterAdmin[3];
    std::vector<realmUserOfferingRole> connected;
    // By the user's first text.
    std::map<std::string, SybaseUser> added;
    // What adding a user answers in its out-parameters.
    std::string addedText = "invited";
    int addedNumber = 0;
    std::string dashboardAddress = "https://accounts.example.com/dashboard";
};

struct RoleEntitlement
{
    int firstId;
    int secondId;
    bool anyAction;
};

// The company file's roles, by role id.
struct RoleEntitlements
{
    std::map<int, std::vector<RoleEntitlement>> byRole;
    // The access bits that a role has on an area, by (role id, area); none where there is no entry.
    std::map<std::pair<int, int>, ULONG> accessMasks;
    // The roles that may do everything.
    std::set<int> fullAccess;
};

} // namespace standin
