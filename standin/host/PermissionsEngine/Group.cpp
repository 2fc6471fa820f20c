// The permissions engine's groups. A group's text is a JSON object:
//     {"Id":"3","Name":"West","Desc":"...","EntityType":"1","GroupType":"0","UsedBy":"","Extra":"",
//      "Rules":[{"Id":"1","Attribute":"201","Operator":"0","Values":["0","2"]}]}
// of which only the name is required; a list of groups is {"Groups":[...]}, each group as above. Texts are in the
// system code page. What the engine stores is in the tables of standin/control/DataPermissions.h.

#include "platform/host/PermissionsEngine/Group.h"

#include "platform/host/EditListLib/EdList.h"
#include "platform/windows/CodePage.h"
#include "platform/windows/Heaps.h"
#include "standin/control/Calls.h"
#include "standin/control/CustomFields.h"
#include "standin/control/DataPermissions.h"
#include "standin/control/Lists.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sstream>

using boost::property_tree::ptree;
using namespace standin;

namespace {

constexpr int kStatusField = 1;
constexpr int kFirstCustomField = 201;
constexpr int kMaximumRules = 10;

// A LocalAlloc copy; null when memory runs out.
char* LocalText(const std::string& text)
{
    auto* block = static_cast<char*>(LocalAlloc(LMEM_ZEROINIT, text.size() + 1));
    if (block)
        std::memcpy(block, text.data(), text.size());
    return block;
}

std::string Written(const ptree& tree)
{
    std::ostringstream out;
    boost::property_tree::write_json(out, tree, false);
    return AnsiFromUtf8(out.str());
}

// Throws a std::exception when the text is not JSON.
ptree Read(const std::string& text)
{
    std::istringstream in(Utf8FromAnsi(text));
    ptree tree;
    boost::property_tree::read_json(in, tree);
    return tree;
}

std::string Ansi(const ptree& tree, const char* key)
{
    return AnsiFromUtf8(tree.get<std::string>(key, ""));
}

ptree Array(const std::vector<ptree>& items)
{
    ptree array;
    for (const ptree& item : items)
        array.push_back({"", item});
    return array;
}

// The text of a name's field, as the value lists give its values; empty for a field that the engine does not read.
std::string FieldValue(const NameRecord& name, int attribute)
{
    if (attribute == kStatusField)
        return name.hidden ? "1" : "0";
    const int position = attribute - kFirstCustomField;
    if (position < 0 || position >= static_cast<int>(CustomFields().definitions.size()))
        return "";
    const auto stored = name.customFields.find(position);
    if (stored == name.customFields.end())
        return "";
    const auto& choices = The<CustomFields>().definitions[static_cast<std::size_t>(position)].choices;
    const auto chosen = std::find(choices.begin(), choices.end(), stored->second);
    return chosen == choices.end() ? "" : std::to_string(chosen - choices.begin());
}

class EngineGroup final : public Group
{
public:
    EngineGroup(int entityKind, const DataPermissions::Group& stored)
    {
        Take(entityKind, stored);
        ++The<DataPermissions>().groupsAlive;
    }
    EngineGroup(const EngineGroup& other) : Group(other)
    {
        ++The<DataPermissions>().groupsAlive;
        // A clone has rules of its own.
        std::vector<Rule*> rules;
        for (const Rule* rule : other.GetRules())
            rules.push_back(m_owned.emplace_back(std::make_unique<Rule>(*rule)).get());
        SetRules(rules);
    }

    ~EngineGroup() override { --The<DataPermissions>().groupsAlive; }

    DataPermissions::Group Stored() const
    {
        DataPermissions::Group stored{.id = GetId(),
                                      .entityKind = GetGroupEntityType(),
                                      .type = static_cast<int>(GetGroupType()),
                                      .name = GetGroupName(),
                                      .description = GetGroupDesc(),
                                      .usedBy = GetUsedBy(),
                                      .extra = const_cast<EngineGroup*>(this)->Extra()};
        for (const Rule* rule : GetRules())
            stored.rules.push_back({rule->GetId(), rule->GetAttribute(), rule->GetOperator(), rule->GetValues()});
        return stored;
    }

    char* GetFilteredEntityListForThisGroup(bool includeInactive) override
    {
        if (Fails("Group::GetFilteredEntityListForThisGroup", GetId(), includeInactive))
            return nullptr;
        std::vector<ptree> selected;
        for (const NameRecord* name : AllInList<NameRecord>())
        {
            if (!Selects(name->recNum, includeInactive))
                continue;
            ptree entry;
            entry.put("RecNum", name->recNum);
            entry.put("Name", Utf8FromAnsi(name->name));
            selected.push_back(entry);
        }
        ptree list;
        list.add_child("EntityList", Array(selected));
        return LocalText(Written(list));
    }

    std::string ToText() const override { return Written(Tree(Stored())); }
    bool IsComplete() const override { return !GetGroupName().empty() && GetRules().size() <= kMaximumRules; }
    int ListView() const override { return GetGroupEntityType(); }

    bool Selects(int recNum, bool includeInactive) const override
    {
        const EdListEntry* entry = ListStore::Of(EdListTypeType::Names).Find(recNum);
        if (!entry || entry->Head().view != ListView())
            return false;
        const NameRecord& name = InList<NameRecord>(recNum);
        if (name.hidden && !includeInactive)
            return false;
        return std::ranges::all_of(GetRules(), [&](const Rule* rule) {
            const std::vector<std::string> values = rule->GetValues();
            const bool listed = std::ranges::find(values, FieldValue(name, rule->GetAttribute())) != values.end();
            return rule->GetOperator() == Rule::kIsNoneOf ? !listed : listed;
        });
    }

    bool Accepts(const Rule& rule) const override
    {
        return rule.GetOperator() == Rule::kIsOneOf || rule.GetOperator() == Rule::kIsNoneOf;
    }
    int MaximumRules() const override { return kMaximumRules; }

    const char* EntityName() const override
    {
        switch (GetGroupEntityType())
        {
        case kCustomers:
            return "Customers";
        case kVendors:
            return "Vendors";
        default:
            return "Employees";
        }
    }

    Group* Clone() const override { return new EngineGroup(*this); }

    static ptree Tree(const DataPermissions::Group& group)
    {
        ptree tree;
        tree.put("Id", group.id);
        tree.put("Name", Utf8FromAnsi(group.name));
        tree.put("Desc", Utf8FromAnsi(group.description));
        tree.put("EntityType", group.entityKind);
        tree.put("GroupType", group.type);
        tree.put("UsedBy", Utf8FromAnsi(group.usedBy));
        tree.put("Extra", Utf8FromAnsi(group.extra));
        std::vector<ptree> rules;
        for (const auto& rule : group.rules)
        {
            ptree item;
            item.put("Id", rule.id);
            item.put("Attribute", rule.attribute);
            item.put("Operator", rule.comparison);
            std::vector<ptree> values;
            for (const std::string& value : rule.values)
                values.emplace_back(Utf8FromAnsi(value));
            item.add_child("Values", Array(values));
            rules.push_back(item);
        }
        tree.add_child("Rules", Array(rules));
        return tree;
    }

private:
    void Take(int entityKind, const DataPermissions::Group& stored)
    {
        SetId(stored.id);
        SetGroupEntityType(entityKind);
        SetGroupType(static_cast<DLPGroupType>(stored.type));
        SetGroupName(stored.name);
        SetGroupDesc(stored.description);
        SetUsedBy(stored.usedBy);
        Extra() = stored.extra;
        for (const auto& given : stored.rules)
        {
            Rule& rule = *m_owned.emplace_back(std::make_unique<Rule>());
            rule.SetId(given.id);
            rule.SetAttribute(given.attribute);
            rule.SetOperator(given.comparison);
            rule.SetValues(given.values);
            AddRule(&rule);
        }
    }

    std::vector<std::unique_ptr<Rule>> m_owned;
};

// Throws a std::exception when the text is not a group.
DataPermissions::Group ReadGroup(const ptree& tree)
{
    DataPermissions::Group group{.id = tree.get<int>("Id", 0),
                                 .entityKind = tree.get<int>("EntityType", 0),
                                 .type = tree.get<int>("GroupType", 0),
                                 .name = Ansi(tree, "Name"),
                                 .description = Ansi(tree, "Desc"),
                                 .usedBy = Ansi(tree, "UsedBy"),
                                 .extra = Ansi(tree, "Extra")};
    if (const auto rules = tree.get_child_optional("Rules"))
        for (const auto& [key, item] : *rules)
        {
            DataPermissions::Rule& rule = group.rules.emplace_back();
            rule.id = item.get<int>("Id", 0);
            rule.attribute = item.get<int>("Attribute");
            rule.comparison = item.get<int>("Operator", Rule::kIsOneOf);
            if (const auto values = item.get_child_optional("Values"))
                for (const auto& [unused, value] : *values)
                    rule.values.push_back(AnsiFromUtf8(value.data()));
        }
    return group;
}

bool KnownKind(int entityKind)
{
    return entityKind == Group::kCustomers || entityKind == Group::kVendors || entityKind == Group::kEmployees;
}

// What the engine handed out at its latest look-up by objects.
struct LookedUpGroups
{
    std::vector<std::unique_ptr<Group>> groups;
};

} // namespace

Group* GroupFactory::create(int entityKind, std::string text)
{
    Record("GroupFactory::create", entityKind, text);
    if (!KnownKind(entityKind))
        return nullptr;
    try
    {
        const ptree tree = Read(text);
        if (!tree.get_optional<std::string>("Name"))
            return nullptr;
        return new EngineGroup(entityKind, ReadGroup(tree));
    }
    catch (const boost::property_tree::ptree_error&)
    {
        return nullptr;
    }
}

bool Group::SaveToDB(int& id)
{
    const auto& group = dynamic_cast<const EngineGroup&>(*this);
    if (Fails("Group::SaveToDB", GetGroupName()) || !group.IsComplete())
        return false;
    DataPermissions::Group stored = group.Stored();
    stored.id = 0;
    const int given = StorePermissionGroup(stored);
    if (!given)
        return false;
    id = given;
    SetId(given);
    return true;
}

bool Group::UpdateGroup()
{
    const auto& group = dynamic_cast<const EngineGroup&>(*this);
    return !Fails("Group::UpdateGroup", GetId()) && group.IsComplete() && ChangePermissionGroup(group.Stored());
}

Util::Status Group::GetGroupById(int id, char*& text)
{
    if (Fails("Group::GetGroupById", id))
        return Util::Status::Failure();
    const auto stored = StoredPermissionGroup(id);
    if (!stored)
        return Util::Status::NotFound();
    char* copy = LocalText(Written(EngineGroup::Tree(*stored)));
    if (!copy)
        return Util::Status::Failure("out of memory");
    text = copy;
    return Util::Status::Success();
}

Util::Status Group::GetGroups(int entityKind, char*& text)
{
    if (Fails("Group::GetGroups", entityKind))
        return Util::Status::Failure();
    std::vector<ptree> groups;
    for (const auto& stored : StoredPermissionGroups(entityKind))
        groups.push_back(EngineGroup::Tree(stored));
    ptree list;
    list.add_child("Groups", Array(groups));
    char* copy = LocalText(Written(list));
    if (!copy)
        return Util::Status::Failure("out of memory");
    text = copy;
    return Util::Status::Success();
}

Util::Status Group::GetGroups(int entityKind, std::vector<Group*>& groups)
{
    if (Fails("Group::GetGroups", entityKind))
        return Util::Status::Failure();
    auto& held = The<LookedUpGroups>().groups;
    held.clear();
    for (const auto& stored : StoredPermissionGroups(entityKind))
        groups.push_back(held.emplace_back(std::make_unique<EngineGroup>(entityKind, stored)).get());
    return Util::Status::Success();
}

int Group::DeleteGroupById(int id)
{
    if (Fails("Group::DeleteGroupById", id))
        return 0;
    return DeletePermissionGroup(id) ? 1 : 0;
}

bool Group::IsGroupUsedByDLP(int id)
{
    const auto stored = Fails("Group::IsGroupUsedByDLP", id) ? std::nullopt : StoredPermissionGroup(id);
    return stored && !stored->actions.empty();
}

int Group::IsGroupNameExisting(const char* name)
{
    return !Fails("Group::IsGroupNameExisting", name) && PermissionGroupNamed(name) ? 1 : 0;
}

bool Group::HasPermissionToCreateGroup(int entityKind)
{
    return !Fails("Group::HasPermissionToCreateGroup", entityKind) &&
           !The<DataPermissions>().mayNotCreate.contains(entityKind);
}

bool Group::HasPermissionToEditGroups(int entityKind)
{
    return !Fails("Group::HasPermissionToEditGroups", entityKind) &&
           !The<DataPermissions>().mayNotEdit.contains(entityKind);
}

bool Group::HasPermissionToViewGroups(int entityKind)
{
    return !Fails("Group::HasPermissionToViewGroups", entityKind) &&
           !The<DataPermissions>().mayNotView.contains(entityKind);
}

GroupAction::~GroupAction() = default;

char* GroupAction::GetGroupsWithActions(int entityKind, int actionType)
{
    if (Fails("GroupAction::GetGroupsWithActions", entityKind, actionType))
        return nullptr;
    std::vector<ptree> tied;
    for (const auto& stored : StoredPermissionGroups(entityKind))
        for (const int action : stored.actions)
            if (!actionType || action == actionType)
            {
                ptree entry;
                entry.put("GroupId", stored.id);
                entry.put("GroupName", Utf8FromAnsi(stored.name));
                entry.put("ActionType", action);
                tied.push_back(entry);
            }
    ptree list;
    list.add_child("GroupActions", Array(tied));
    return LocalText(Written(list));
}

bool GroupAction::SetGroupActionsList(std::string text)
{
    if (Fails("GroupAction::SetGroupActionsList", text))
        return false;
    std::map<int, std::vector<int>> actions;
    try
    {
        const ptree tree = Read(text);
        for (const auto& [key, item] : tree.get_child("GroupActions"))
            actions[item.get<int>("GroupId")].push_back(item.get<int>("ActionType"));
    }
    catch (const boost::property_tree::ptree_error&)
    {
        return false;
    }
    if (actions.empty() ||
        !std::ranges::all_of(actions, [](const auto& entry) { return StoredPermissionGroup(entry.first).has_value(); }))
        return false;
    for (const auto& [id, types] : actions)
        SetPermissionGroupActions(id, types);
    return true;
}
