#pragma once

// The current user's data-level permissions, and the permission groups that the engine keeps.
//
//     The<DataPermissions>().applicable = true;
//     The<DataPermissions>().hidden.insert({2, customer}); // the name list's record
//     SetPermissionGroups({{.id = 4, .name = "West", .description = "Customers in the west"}});
//     The<DataPermissions>().mayNotEdit.insert(1);         // the customers' groups

#include <optional>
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

    // The entity kinds whose groups the current user may not create, edit or view.
    std::set<int> mayNotCreate;
    std::set<int> mayNotEdit;
    std::set<int> mayNotView;

    // The groups that the engine's factory has made and nobody has deleted yet.
    int groupsAlive = 0;

    // A permission group as the engine stores it, in the engine's tables.
    struct Rule
    {
        int id = 0;
        int attribute = 0;  // a field of the entity
        int comparison = 0; // 0 is one of the values, 1 is none of them
        std::vector<std::string> values;
    };
    struct Group
    {
        int id = 0;         // 0 takes the next
        int entityKind = 1; // 1 customers, 2 vendors, 3 employees
        int type = 0;
        std::string name;
        std::string description;
        std::string usedBy;
        std::vector<Rule> rules;
        std::vector<int> actions; // the action types that the group is tied to
        std::string extra;
    };
};

// The engine's tables. Names are unique whatever their case, and every look-up goes by an index.

// Replaces every stored group. Gives the ids.
std::vector<int> SetPermissionGroups(const std::vector<DataPermissions::Group>& groups);
// Gives the id; 0 when the name is taken.
int StorePermissionGroup(DataPermissions::Group group);
// False when there is no such group or the name is another's. The actions stay.
bool ChangePermissionGroup(const DataPermissions::Group& group);
std::optional<DataPermissions::Group> StoredPermissionGroup(int id);
// Those of the entity kind, or of every kind for 0, by id.
std::vector<DataPermissions::Group> StoredPermissionGroups(int entityKind = 0);
bool DeletePermissionGroup(int id);
// The group with that name, whatever its case; 0 when there is none.
int PermissionGroupNamed(const std::string& name);
// False when there is no such group.
bool SetPermissionGroupActions(int id, const std::vector<int>& actions);

} // namespace standin
