#pragma once

// The current user's data-level permissions.
//
//     The<DataPermissions>().applicable = true;
//     The<DataPermissions>().hidden.insert({2, customer}); // the name list's record

#include <set>
#include <utility>

namespace standin {

struct DataPermissions
{
    bool applicable = false;
    bool engine = true;                   // false: the engine cannot be made
    std::set<std::pair<int, int>> hidden; // (list type, record number) that the user may not see
};

} // namespace standin
