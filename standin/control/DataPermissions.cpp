/*
 * Stores permission groups, with their rules, rule values and actions, in SQL tables that are made
 * on first use. Each change to a single group runs inside a save point that is kept only when the
 * work succeeds, so a group is not left half written. Failure is reported as 0 or false, for a
 * name already taken or an id that is not stored. Reading puts a group together from the four
 * tables, with its rules in their given order.
 */
#include "standin/control/DataPermissions.h"

#include "standin/control/Database.h"

namespace standin {

namespace {

using StoredGroup = DataPermissions::Group;

// The engine's tables, made once in the stand-in's database.
Database& Tables()
{
    // The static runs the script once, on the first call. NOCASE with UNIQUE makes "Sales" and
    // "SALES" the same group name, both here and in the lookups by name.
    static const bool made = [] {
        TheDatabase().Run(R"(
            CREATE TABLE dlp_groups (id INTEGER PRIMARY KEY AUTOINCREMENT, entity INTEGER NOT NULL,
                                     type INTEGER NOT NULL, name TEXT NOT NULL COLLATE NOCASE UNIQUE,
                                     description TEXT NOT NULL, used_by TEXT NOT NULL, extra TEXT NOT NULL);
            CREATE INDEX dlp_groups_by_entity ON dlp_groups (entity, id);
            CREATE TABLE dlp_rules (group_id INTEGER NOT NULL, position INTEGER NOT NULL, id INTEGER NOT NULL, attribute INTEGER NOT NULL,
                                    comparison INTEGER NOT NULL, PRIMARY KEY (group_id, position));
            CREATE TABLE dlp_rule_values (group_id INTEGER NOT NULL, rule INTEGER NOT NULL, position INTEGER NOT NULL,
                                          value TEXT NOT NULL, PRIMARY KEY (group_id, rule, position));
            CREATE TABLE dlp_actions (group_id INTEGER NOT NULL, action INTEGER NOT NULL, PRIMARY KEY (group_id, action));
        )");
        return true;
    }();
    static_cast<void>(made);
    return TheDatabase();
}

// All of the work, or none of it.
template <class Work>
auto InOneGo(Work work)
{
    // The tables are made before the save point begins; otherwise undoing the work would drop them
    // while the static still counts them as made.
    Database& tables = Tables();
    SavePoint all(tables);
    auto result = work(tables);
    // The result decides: an id of 0, false or an empty optional leaves the save point without
    // Keep, as an exception does.
    if (result)
        all.Keep();
    return result;
}

// A group may keep its own name when it is changed. New groups pass 0, an id that is never stored,
// so that any match counts as taken.
bool NameTaken(Database& tables, const std::string& name, int byOtherThan)
{
    Prepared& find = tables.Statement("SELECT id FROM dlp_groups WHERE name = ?");
    find.Bind(1, name);
    const bool taken = find.Step() && find.Number(0) != byOtherThan;
    // The search stops on its row instead of running to the end, so the statement is reset by
    // hand, after the id has been read.
    find.Reset();
    return taken;
}

void StoreRules(Database& tables, int id, const std::vector<DataPermissions::Rule>& rules)
{
    // The old rows go first, which lets the same code serve a new group and a changed one.
    tables.Statement("DELETE FROM dlp_rules WHERE group_id = ?").Bind(1, id).Run();
    tables.Statement("DELETE FROM dlp_rule_values WHERE group_id = ?").Bind(1, id).Run();
    Prepared& rule = tables.Statement("INSERT INTO dlp_rules VALUES (?, ?, ?, ?, ?)");
    Prepared& value = tables.Statement("INSERT INTO dlp_rule_values VALUES (?, ?, ?, ?)");
    for (std::size_t position = 0; position < rules.size(); ++position)
    {
        const auto& given = rules[position];
        rule.Bind(1, id).Bind(2, static_cast<std::int64_t>(position)).Bind(3, given.id).Bind(4, given.attribute);
        rule.Bind(5, given.comparison).Run();
        for (std::size_t at = 0; at < given.values.size(); ++at)
        {
            // Values point to their rule by its position and not by its id, so two rules with the
            // same id keep their values apart. Values "a" and "b" of the second rule are stored as
            // (1, 0, "a") and (1, 1, "b") after the group's id.
            value.Bind(1, id).Bind(2, static_cast<std::int64_t>(position)).Bind(3, static_cast<std::int64_t>(at));
            value.Bind(4, given.values[at]).Run();
        }
    }
}

void StoreActions(Database& tables, int id, const std::vector<int>& actions)
{
    tables.Statement("DELETE FROM dlp_actions WHERE group_id = ?").Bind(1, id).Run();
    // A repeated action meets the primary key and is skipped: {3, 3, 1} leaves two rows, which
    // ReadGroup gives back as 1, 3.
    Prepared& action = tables.Statement("INSERT OR IGNORE INTO dlp_actions VALUES (?, ?)");
    for (const int type : actions)
    {
        action.Bind(1, id).Bind(2, type).Run();
    }
}

// ReadGroup takes these columns by number, so their order must match it. The space at the end lets
// callers append a WHERE or ORDER BY.
constexpr const char* kGroupColumns = "SELECT id, entity, type, name, description, used_by, extra FROM dlp_groups ";

// The row must still be on its step. The other tables are read through statements of their own, so
// a caller's loop over groups can go on afterwards.
StoredGroup ReadGroup(Database& tables, const Prepared& row)
{
    StoredGroup group{.id = static_cast<int>(row.Number(0)),
                      .entityKind = static_cast<int>(row.Number(1)),
                      .type = static_cast<int>(row.Number(2)),
                      .name = std::string(row.Text(3)),
                      .description = std::string(row.Text(4)),
                      .usedBy = std::string(row.Text(5)),
                      .extra = std::string(row.Text(6))};
    Prepared& rules =
        tables.Statement("SELECT id, attribute, comparison FROM dlp_rules WHERE group_id = ? ORDER BY position");
    rules.Bind(1, group.id);
    while (rules.Step())
        group.rules.push_back({.id = static_cast<int>(rules.Number(0)),
                               .attribute = static_cast<int>(rules.Number(1)),
                               .comparison = static_cast<int>(rules.Number(2))});
    Prepared& values =
        tables.Statement("SELECT rule, value FROM dlp_rule_values WHERE group_id = ? ORDER BY rule, position");
    values.Bind(1, group.id);
    // StoreRules numbers positions from 0 without gaps and the rules were read in that order, so a
    // stored position is also the index here. A value without its rule makes at() throw.
    while (values.Step())
        group.rules.at(static_cast<std::size_t>(values.Number(0))).values.emplace_back(values.Text(1));
    Prepared& actions = tables.Statement("SELECT action FROM dlp_actions WHERE group_id = ? ORDER BY action");
    actions.Bind(1, group.id);
    while (actions.Step())
        group.actions.push_back(static_cast<int>(actions.Number(0)));
    return group;
}

} // namespace

// The result has one id for each group given, in the same order, with 0 where the name was taken:
// "A" and "a" in fresh tables give {1, 0}. Emptying the tables does not restart the numbering.
std::vector<int> SetPermissionGroups(const std::vector<DataPermissions::Group>& groups)
{
    Tables().Run("DELETE FROM dlp_groups; DELETE FROM dlp_rules; DELETE FROM dlp_rule_values; DELETE FROM dlp_actions");
    std::vector<int> ids;
    for (const auto& group : groups)
        ids.push_back(StorePermissionGroup(group));
    return ids;
}

int StorePermissionGroup(DataPermissions::Group group)
{
    return InOneGo([&](Database& tables) {
        if (NameTaken(tables, group.name, 0))
            return 0;
        Prepared& insert = tables.Statement("INSERT INTO dlp_groups VALUES (?, ?, ?, ?, ?, ?, ?)");
        // Bound only when the caller chose an id; for a NULL id SQLite assigns one above any the
        // table has used.
        if (group.id)
            insert.Bind(1, group.id);
        insert.Bind(2, group.entityKind).Bind(3, group.type).Bind(4, group.name).Bind(5, group.description);
        insert.Bind(6, group.usedBy).Bind(7, group.extra).Run();
        // Read before the rules and actions are stored, since their inserts change the last row
        // id.
        const int id = static_cast<int>(tables.LastRowId());
        StoreRules(tables, id, group.rules);
        StoreActions(tables, id, group.actions);
        return id;
    });
}

// Replaces the group's columns and rules but ignores group.actions; those change through
// SetPermissionGroupActions.
bool ChangePermissionGroup(const DataPermissions::Group& group)
{
    return InOneGo([&](Database& tables) {
        if (NameTaken(tables, group.name, group.id))
            return false;
        Prepared& update =
            tables.Statement("UPDATE dlp_groups SET entity = ?, type = ?, name = ?, description = ?, used_by = "
                             "?, extra = ? WHERE id = ?");
        update.Bind(1, group.entityKind).Bind(2, group.type).Bind(3, group.name).Bind(4, group.description);
        update.Bind(5, group.usedBy).Bind(6, group.extra).Bind(7, group.id).Run();
        // SQLite counts a matched row even when its values stay the same, so 0 means that no group
        // has this id.
        if (tables.Changes() == 0)
            return false;
        StoreRules(tables, group.id, group.rules);
        return true;
    });
}

std::optional<DataPermissions::Group> StoredPermissionGroup(int id)
{
    Database& tables = Tables();
    Prepared& find = tables.Statement(std::string(kGroupColumns) + "WHERE id = ?");
    find.Bind(1, id);
    std::optional<DataPermissions::Group> group;
    if (find.Step())
        group = ReadGroup(tables, find);
    // Comes after ReadGroup, which copies the columns out of the row that the reset gives up.
    find.Reset();
    return group;
}

std::vector<DataPermissions::Group> StoredPermissionGroups(int entityKind)
{
    Database& tables = Tables();
    // An entity kind of 0 means every kind. The condition is then left out, and with it the
    // parameter, so the bind below depends on the same test.
    Prepared& all =
        tables.Statement(std::string(kGroupColumns) + (entityKind ? "WHERE entity = ? " : "") + "ORDER BY id");
    if (entityKind)
        all.Bind(1, entityKind);
    std::vector<DataPermissions::Group> groups;
    while (all.Step())
        groups.push_back(ReadGroup(tables, all));
    return groups;
}

bool DeletePermissionGroup(int id)
{
    return InOneGo([&](Database& tables) {
        tables.Statement("DELETE FROM dlp_groups WHERE id = ?").Bind(1, id).Run();
        // Looked at before the deletes below, which would replace the count.
        if (tables.Changes() == 0)
            return false;
        // The tables declare no foreign keys, so the group's rows in the other three have to be
        // deleted here.
        for (const char* owned :
             {"DELETE FROM dlp_rules WHERE group_id = ?", "DELETE FROM dlp_rule_values WHERE group_id = ?",
              "DELETE FROM dlp_actions WHERE group_id = ?"})
            tables.Statement(owned).Bind(1, id).Run();
        return true;
    });
}

// Gives 0 when no group has the name, matching it without regard to the case of ASCII letters.
int PermissionGroupNamed(const std::string& name)
{
    Prepared& find = Tables().Statement("SELECT id FROM dlp_groups WHERE name = ?");
    find.Bind(1, name);
    const int id = find.Step() ? static_cast<int>(find.Number(0)) : 0;
    find.Reset();
    return id;
}

bool SetPermissionGroupActions(int id, const std::vector<int>& actions)
{
    return InOneGo([&](Database& tables) {
        // Without this check, actions would be stored for a group that does not exist. An empty
        // list is valid and clears the group's actions.
        if (!StoredPermissionGroup(id))
            return false;
        StoreActions(tables, id, actions);
        return true;
    });
}

} // namespace standin
