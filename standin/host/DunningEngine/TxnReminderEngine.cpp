#include "platform/host/DunningEngine/TxnReminderEngine.h"

#include "standin/control/Calls.h"
#include "standin/control/Lists.h"
#include "standin/control/ReminderEngine.h"

#include <algorithm>
#include <charconv>
#include <optional>

using namespace standin;
using boost::property_tree::ptree;

namespace {

bool IsReminderKind(FormViewType kind)
{
    return kind == FormViewType::Invoice || kind == FormViewType::Statement;
}

// Every value of the trees is a text; a number must be one whole.
template <class Number>
std::optional<Number> NumberIn(const std::string& text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

// A list or an object is no number: the engine could not write its number in there and read the tree back.
template <class Number>
std::optional<Number> NumberAt(const ptree& tree, const char* key, Number absent)
{
    const auto value = tree.get_child_optional(key);
    if (!value || (value->empty() && value->data().empty()))
        return absent;
    return value->empty() ? NumberIn<Number>(value->data()) : std::nullopt;
}

// A JSON list: unnamed children, or none and no text either.
bool IsList(const ptree& tree)
{
    return std::all_of(tree.begin(), tree.end(), [](const auto& child) { return child.first.empty(); }) &&
           !(tree.empty() && !tree.data().empty());
}

std::optional<std::vector<int>> IdsAt(const ptree& tree, const char* key)
{
    std::vector<int> ids;
    const auto list = tree.get_child_optional(key);
    if (!list)
        return ids;
    if (!IsList(*list))
        return std::nullopt;
    for (const auto& [name, child] : *list)
    {
        const auto id = NumberIn<int>(child.data());
        if (!id || !child.empty())
            return std::nullopt;
        ids.push_back(*id);
    }
    return ids;
}

bool IsCustomer(int recNum)
{
    const auto* entry = ListStore::Of(EdListTypeType::Names).Find(recNum);
    return entry && InList<NameRecord>(recNum).type == NameType::Customer;
}

bool Answer(TxnReminderStatusCode& status, TxnReminderStatusCode code)
{
    status = code;
    return code == TxnReminderStatus::kDone;
}

} // namespace

const ptree* standin::FindReminderSet(FormViewType kind, std::uint32_t id)
{
    for (const ptree& set : The<ReminderEngine>().sets[kind])
        if (NumberAt<std::uint32_t>(set, "setId", 0) == id)
            return &set;
    return nullptr;
}

const ReminderEngine::TargetGroup* standin::FindTargetGroup(int id)
{
    const auto& groups = The<ReminderEngine>().groups;
    const auto found = std::find_if(groups.begin(), groups.end(), [&](const auto& group) { return group.id == id; });
    return found == groups.end() ? nullptr : &*found;
}

// A set has a name, and its rules are a list of objects.
bool TxnReminderSet::SetPtree(const ptree& tree)
{
    if (Fails("TxnReminderSet::SetPtree"))
        return false;
    const auto rules = tree.get_child_optional("rules");
    const bool valid = tree.get("name", std::string()) != "" && NumberAt<std::uint32_t>(tree, "setId", 0) &&
                       (!rules || (IsList(*rules) && std::all_of(rules->begin(), rules->end(), [](const auto& rule) {
                                       return !rule.second.empty() && NumberAt<std::uint32_t>(rule.second, "id", 0);
                                   })));
    if (valid)
        m_tree = tree;
    return valid;
}

bool TxnReminderSet::GetPtree(ptree& tree) const
{
    if (Fails("TxnReminderSet::GetPtree", GetRuleSetId()))
        return false;
    tree = m_tree;
    return true;
}

std::uint32_t TxnReminderSet::GetRuleSetId() const
{
    return NumberAt<std::uint32_t>(m_tree, "setId", 0).value_or(0);
}

// A group names itself or an existing group; the customers that it gains or loses are listed by record number.
bool TxnReminderTargetGroup::SetPtree(const ptree& tree)
{
    if (Fails("TxnReminderTargetGroup::SetPtree"))
        return false;
    const auto id = NumberAt<std::int32_t>(tree, "targetGroupId", 0);
    const auto type = NumberAt<std::int16_t>(tree, "type", 0);
    const auto added = IdsAt(tree, "addedtargetuserids");
    const auto removed = IdsAt(tree, "removedtargetuserids");
    const std::string name = tree.get("targetGroupName", std::string());
    if (!id || !type || !added || !removed || (name.empty() && *id == 0))
        return false;
    m_id = *id;
    m_name = name;
    m_description = tree.get("description", std::string()).c_str();
    m_type = *type;
    m_added = *added;
    m_removed = *removed;
    return true;
}

bool TxnReminderTargetGroup::GetPtree(ptree& tree) const
{
    if (Fails("TxnReminderTargetGroup::GetPtree", m_id))
        return false;
    const auto* stored = FindTargetGroup(m_id);
    tree.put("targetGroupId", m_id);
    tree.put("targetGroupName", std::string(m_name));
    tree.put("description", std::string(m_description));
    tree.put("type", m_type);
    tree.put("customerscount", stored ? stored->customers.size() : 0);
    return true;
}

TxnReminderEngine::TxnReminderEngine(FormViewType kind) : m_kind(kind)
{
    Record("TxnReminderEngine::TxnReminderEngine", kind);
}

TxnReminderEngine::~TxnReminderEngine()
{
    Note("TxnReminderEngine::~TxnReminderEngine");
}

bool TxnReminderEngine::GetAllReminderSets(TxnReminderStatusCode& status, std::vector<TxnReminderSet>& sets)
{
    if (Fails("TxnReminderEngine::GetAllReminderSets", m_kind))
        return Answer(status, TxnReminderStatus::kFailed);
    if (!IsReminderKind(m_kind))
        return Answer(status, TxnReminderStatus::kInvalid);
    for (const ptree& stored : The<ReminderEngine>().sets[m_kind])
        sets.emplace_back().m_tree = stored;
    return Answer(status, TxnReminderStatus::kDone);
}

bool TxnReminderEngine::AddOrUpdateReminderSet(TxnReminderStatusCode& status, TxnReminderSet& set)
{
    if (Fails("TxnReminderEngine::AddOrUpdateReminderSet", m_kind, set.GetRuleSetId()))
        return Answer(status, TxnReminderStatus::kFailed);
    if (!IsReminderKind(m_kind))
        return Answer(status, TxnReminderStatus::kInvalid);
    ReminderEngine& engine = The<ReminderEngine>();
    auto& sets = engine.sets[m_kind];
    const std::uint32_t id = set.GetRuleSetId();
    const auto found = std::find_if(sets.begin(), sets.end(), [&](const ptree& stored) {
        return NumberAt<std::uint32_t>(stored, "setId", 0) == id;
    });
    if (id != 0 && found == sets.end())
        return Answer(status, TxnReminderStatus::kNotFound);

    if (id == 0)
        set.m_tree.put("setId", engine.nextId++);
    if (auto rules = set.m_tree.get_child_optional("rules"))
        for (auto& [key, rule] : *rules)
            if (NumberAt<std::uint32_t>(rule, "id", 0) == 0u)
                rule.put("id", engine.nextId++);
    if (id == 0)
        sets.push_back(set.m_tree);
    else
        *found = set.m_tree;
    return Answer(status, TxnReminderStatus::kDone);
}

bool TxnReminderEngine::DeleteReminderSet(TxnReminderStatusCode& status, int setId)
{
    if (Fails("TxnReminderEngine::DeleteReminderSet", m_kind, setId))
        return Answer(status, TxnReminderStatus::kFailed);
    auto& sets = The<ReminderEngine>().sets[m_kind];
    const auto found = std::find_if(sets.begin(), sets.end(), [&](const ptree& stored) {
        return setId > 0 && NumberAt<std::uint32_t>(stored, "setId", 0) == static_cast<std::uint32_t>(setId);
    });
    if (found == sets.end())
        return Answer(status, TxnReminderStatus::kNotFound);
    sets.erase(found);
    return Answer(status, TxnReminderStatus::kDone);
}

bool TxnReminderEngine::DeleteReminderRule(TxnReminderStatusCode& status, std::uint32_t ruleId)
{
    if (Fails("TxnReminderEngine::DeleteReminderRule", m_kind, ruleId))
        return Answer(status, TxnReminderStatus::kFailed);
    for (ptree& set : The<ReminderEngine>().sets[m_kind])
    {
        auto rules = set.get_child_optional("rules");
        if (!rules)
            continue;
        for (auto rule = rules->begin(); rule != rules->end(); ++rule)
            if (NumberAt<std::uint32_t>(rule->second, "id", 0) == ruleId)
            {
                rules->erase(rule);
                return Answer(status, TxnReminderStatus::kDone);
            }
    }
    return Answer(status, TxnReminderStatus::kNotFound);
}

// A customer belongs to one target group at most: joining one leaves the other.
bool TxnReminderEngine::AddOrUpdateTargetGroup(TxnReminderStatusCode& status, TxnReminderTargetGroup& group)
{
    if (Fails("TxnReminderEngine::AddOrUpdateTargetGroup", m_kind, group.m_id))
        return Answer(status, TxnReminderStatus::kFailed);
    if (m_kind != FormViewType::Invoice)
        return Answer(status, TxnReminderStatus::kInvalid);
    if (!std::all_of(group.m_added.begin(), group.m_added.end(), IsCustomer))
        return Answer(status, TxnReminderStatus::kInvalid);

    ReminderEngine& engine = The<ReminderEngine>();
    if (group.m_id == 0)
        group.m_id = engine.nextGroupId++;
    auto found = std::find_if(engine.groups.begin(), engine.groups.end(),
                              [&](const auto& stored) { return stored.id == group.m_id; });
    if (found == engine.groups.end())
        found = engine.groups.insert(engine.groups.end(), {.id = group.m_id});
    if (!group.m_name.IsEmpty())
        found->name = group.m_name.c_str();
    if (!group.m_description.IsEmpty())
        found->description = group.m_description.c_str();
    found->type = group.m_type;
    for (const int customer : group.m_added)
    {
        for (auto& other : engine.groups)
            other.customers.erase(customer);
        found->customers.insert(customer);
    }
    for (const int customer : group.m_removed)
        found->customers.erase(customer);
    return Answer(status, TxnReminderStatus::kDone);
}

bool TxnReminderEngine::DeleteTargetGroup(TxnReminderStatusCode& status, int groupId)
{
    if (Fails("TxnReminderEngine::DeleteTargetGroup", m_kind, groupId))
        return Answer(status, TxnReminderStatus::kFailed);
    auto& groups = The<ReminderEngine>().groups;
    const auto found =
        std::find_if(groups.begin(), groups.end(), [&](const auto& stored) { return stored.id == groupId; });
    if (found == groups.end())
        return Answer(status, TxnReminderStatus::kNotFound);
    groups.erase(found);
    return Answer(status, TxnReminderStatus::kDone);
}

// The company's active customers with their e-mail addresses and target groups.
bool TxnReminderEngine::GetUserDetails(TxnReminderStatusCode& status, ptree& customers)
{
    if (Fails("TxnReminderEngine::GetUserDetails", m_kind))
        return Answer(status, TxnReminderStatus::kFailed);
    ptree list;
    for (const NameRecord* name : AllInList<NameRecord>())
    {
        if (name->type != NameType::Customer || name->parent != 0 || name->hidden)
            continue;
        int groupId = 0;
        for (const auto& group : The<ReminderEngine>().groups)
            if (group.customers.contains(name->recNum))
                groupId = group.id;
        ptree customer;
        customer.put("id", name->recNum);
        customer.put("name", name->name);
        customer.put("emailid", name->email);
        customer.put("targetGroupId", groupId);
        list.push_back({"", customer});
    }
    customers.put("customerscount", list.size());
    customers.add_child("customers", list);
    return Answer(status, TxnReminderStatus::kDone);
}

bool TxnReminderEngine::HasSendReminderPermission(FormViewType kind, int scope)
{
    return Ask("TxnReminderEngine::HasSendReminderPermission", kind, scope)
        .Or(IsReminderKind(kind) && The<ReminderEngine>().maySend);
}
