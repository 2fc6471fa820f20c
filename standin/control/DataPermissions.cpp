#include "standin/control/DataPermissions.h"

#include "standin/control/EngineDatabase.h"
#include "standin/control/Host.h"

namespace standin {

namespace {

using StoredGroup = DataPermissions::Group;

// The engine's tables, made once in the engines' database.
EngineDatabase& Tables()
{
    static const bool made = [] {
        The<EngineDatabase>().Run(R"(
            CREATE TABLE dlp_groups (id INTEGER PRIMARY KEY AUTOINCREMENT, entity INTEGER NOT NULL,
                                     type INTEGER NOT NULL, name TEXT NOT NULL COLLATE NOCASE UNIQUE,
                                     description TEXT NOT NULL, used_by TEXT NOT NULL, extra TEXT NOT NULL);
            CREATE INDEX dlp_groups_by_entity ON dlp_groups (entity, id);
            CREATE TABLE dlp_rules (group_id INTEGER NOT NULL REFERENCES dlp_groups (id) ON DELETE CASCADE,
                                    position INTEGER NOT NULL, id INTEGER NOT NULL, attribute INTEGER NOT NULL,
                                    comparison INTEGER NOT NULL, PRIMARY KEY (group_id, position));
            CREATE TABLE dlp_rule_values (group_id INTEGER NOT NULL, rule INTEGER NOT NULL, position INTEGER NOT NULL,
                                          value TEXT NOT NULL, PRIMARY KEY (group_id, rule, position),
                                          FOREIGN KEY (group_id, rule) REFERENCES dlp_rules (group_id, position)
                                              ON DELETE CASCADE);
            CREATE TABLE dlp_actions (group_id INTEGER NOT NULL REFERENCES dlp_groups (id) ON DELETE CASCADE,
                                      action INTEGER NOT NULL, PRIMARY KEY (group_id, action));
        )");
        return true;
    }();
    static_cast<void>(made);
    return The<EngineDatabase>();
}

// One statement, or none of it.
template <class Work>
auto InOneGo(Work work)
{
    EngineDatabase& tables = Tables();
    tables.Run("SAVEPOINT dlp");
    try
    {
        auto result = work(tables);
        tables.Run(result ? "RELEASE dlp" : "ROLLBACK TO dlp; RELEASE dlp");
        return result;
    }
    catch (...)
    {
        tables.Run("ROLLBACK TO dlp; RELEASE dlp");
        throw;
    }
}

bool NameTaken(EngineDatabase& tables, const std::string& name, int byOtherThan)
{
    auto find = tables.Prepare("SELECT id FROM dlp_groups WHERE name = ?");
    find.Bind(1, name);
    return find.Step() && find.Number(0) != byOtherThan;
}

void StoreRules(EngineDatabase& tables, int id, const std::vector<DataPermissions::Rule>& rules)
{
    auto gone = tables.Prepare("DELETE FROM dlp_rules WHERE group_id = ?");
    gone.Bind(1, id).Step();
    auto rule = tables.Prepare("INSERT INTO dlp_rules VALUES (?, ?, ?, ?, ?)");
    auto value = tables.Prepare("INSERT INTO dlp_rule_values VALUES (?, ?, ?, ?)");
    for (std::size_t position = 0; position < rules.size(); ++position)
    {
        const auto& given = rules[position];
        rule.Bind(1, id).Bind(2, static_cast<std::int64_t>(position)).Bind(3, given.id).Bind(4, given.attribute);
        rule.Bind(5, given.comparison).Step();
        rule.Reset();
        for (std::size_t at = 0; at < given.values.size(); ++at)
        {
            value.Bind(1, id).Bind(2, static_cast<std::int64_t>(position)).Bind(3, static_cast<std::int64_t>(at));
            value.Bind(4, given.values[at]).Step();
            value.Reset();
        }
    }
}

void StoreActions(EngineDatabase& tables, int id, const std::vector<int>& actions)
{
    auto gone = tables.Prepare("DELETE FROM dlp_actions WHERE group_id = ?");
    gone.Bind(1, id).Step();
    auto action = tables.Prepare("INSERT OR IGNORE INTO dlp_actions VALUES (?, ?)");
    for (const int type : actions)
    {
        action.Bind(1, id).Bind(2, type).Step();
        action.Reset();
    }
}

constexpr const char* kGroupColumns = "SELECT id, entity, type, name, description, used_by, extra FROM dlp_groups ";

StoredGroup ReadGroup(EngineDatabase& tables, const EngineStatement& row)
{
    StoredGroup group{.id = static_cast<int>(row.Number(0)),
                      .entityKind = static_cast<int>(row.Number(1)),
                      .type = static_cast<int>(row.Number(2)),
                      .name = row.Text(3),
                      .description = row.Text(4),
                      .usedBy = row.Text(5),
                      .extra = row.Text(6)};
    auto rules = tables.Prepare("SELECT id, attribute, comparison FROM dlp_rules WHERE group_id = ? ORDER BY position");
    rules.Bind(1, group.id);
    while (rules.Step())
        group.rules.push_back({.id = static_cast<int>(rules.Number(0)),
                               .attribute = static_cast<int>(rules.Number(1)),
                               .comparison = static_cast<int>(rules.Number(2))});
    auto values = tables.Prepare("SELECT rule, value FROM dlp_rule_values WHERE group_id = ? ORDER BY rule, position");
    values.Bind(1, group.id);
    while (values.Step())
        group.rules.at(static_cast<std::size_t>(values.Number(0))).values.push_back(values.Text(1));
    auto actions = tables.Prepare("SELECT action FROM dlp_actions WHERE group_id = ? ORDER BY action");
    actions.Bind(1, group.id);
    while (actions.Step())
        group.actions.push_back(static_cast<int>(actions.Number(0)));
    return group;
}

} // namespace

std::vector<int> SetPermissionGroups(const std::vector<DataPermissions::Group>& groups)
{
    Tables().Run("DELETE FROM dlp_groups");
    std::vector<int> ids;
    for (const auto& group : groups)
        ids.push_back(StorePermissionGroup(group));
    return ids;
}

int StorePermissionGroup(DataPermissions::Group group)
{
    return InOneGo([&](EngineDatabase& tables) {
        if (NameTaken(tables, group.name, 0))
            return 0;
        auto insert = tables.Prepare("INSERT INTO dlp_groups VALUES (?, ?, ?, ?, ?, ?, ?)");
        if (group.id)
            insert.Bind(1, group.id);
        insert.Bind(2, group.entityKind).Bind(3, group.type).Bind(4, group.name).Bind(5, group.description);
        insert.Bind(6, group.usedBy).Bind(7, group.extra).Step();
        const int id = static_cast<int>(tables.LastRowId());
        StoreRules(tables, id, group.rules);
        StoreActions(tables, id, group.actions);
        return id;
    });
}

bool ChangePermissionGroup(const DataPermissions::Group& group)
{
    return InOneGo([&](EngineDatabase& tables) {
        if (NameTaken(tables, group.name, group.id))
            return false;
        auto update = tables.Prepare("UPDATE dlp_groups SET entity = ?, type = ?, name = ?, description = ?, used_by = "
                                     "?, extra = ? WHERE id = ?");
        update.Bind(1, group.entityKind).Bind(2, group.type).Bind(3, group.name).Bind(4, group.description);
        update.Bind(5, group.usedBy).Bind(6, group.extra).Bind(7, group.id).Step();
        if (tables.Changes() == 0)
            return false;
        StoreRules(tables, group.id, group.rules);
        return true;
    });
}

std::optional<DataPermissions::Group> StoredPermissionGroup(int id)
{
    EngineDatabase& tables = Tables();
    auto find = tables.Prepare(std::string(kGroupColumns) + "WHERE id = ?");
    find.Bind(1, id);
    if (!find.Step())
        return std::nullopt;
    return ReadGroup(tables, find);
}

std::vector<DataPermissions::Group> StoredPermissionGroups(int entityKind)
{
    EngineDatabase& tables = Tables();
    auto all = tables.Prepare(std::string(kGroupColumns) + (entityKind ? "WHERE entity = ? " : "") + "ORDER BY id");
    if (entityKind)
        all.Bind(1, entityKind);
    std::vector<DataPermissions::Group> groups;
    while (all.Step())
        groups.push_back(ReadGroup(tables, all));
    return groups;
}

bool DeletePermissionGroup(int id)
{
    EngineDatabase& tables = Tables();
    auto gone = tables.Prepare("DELETE FROM dlp_groups WHERE id = ?");
    gone.Bind(1, id).Step();
    return tables.Changes() > 0;
}

int PermissionGroupNamed(const std::string& name)
{
    auto find = Tables().Prepare("SELECT id FROM dlp_groups WHERE name = ?");
    find.Bind(1, name);
    return find.Step() ? static_cast<int>(find.Number(0)) : 0;
}

bool SetPermissionGroupActions(int id, const std::vector<int>& actions)
{
    return InOneGo([&](EngineDatabase& tables) {
        if (!StoredPermissionGroup(id))
            return false;
        StoreActions(tables, id, actions);
        return true;
    });
}

} // namespace standin
