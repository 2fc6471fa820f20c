#pragma once

// The current user's data-level permissions.
//
//     The<DataPermissions>().applicable = true;
//     The<DataPermissions>().hidden.insert({2, customer}); // the name list's record
//     The<DataPermissions>().groups = {{.id = 4, .name = "West", .description = "Customers in the west"}};

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace standin {

struct DataPermissions
{
    bool applicable = false;
    bool engine = true;                   // false: the engine cannot be made
    std::set<std::pair<int, int>> hidden; // (list type, record number) that the user may not see

    // The permission groups, of every entity kind.
    struct Group
    {
        int id = 0;
        int entityKind = 1; // 1 customers
        int type = 0;
        std::string name;
        std::string description;
    };
    std::vector<Group> groups;
};

} // namespace standin
