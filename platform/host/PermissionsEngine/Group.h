#pragma once

// Data-level permission groups: the records of one kind of list entity (customers, vendors, employees) that a group's
// rules select, and the actions that groups are tied to.
//
// The classes belong to the permissions engine and the bridge together. The members written out here (construction,
// copying, the accessors, AddRule, AddValue, the rule's destruction) and the group's virtual table are compiled into
// and exported by the bridge; the engine defines the rest. Each library has its own copy of what is written here, so
// neither needs the other's and the two never link in a circle.
//
// Texts that the engine returns (a group, a list of groups, a filtered entity list, groups with their actions) are
// zero-terminated narrow copies in LocalAlloc blocks that the caller frees with LocalFree.

#include "platform/host/UtilitiesLib/Status.h"
#include "tessara/export.h"

#include <string>
#include <utility>
#include <vector>

// A member that each library compiles, whether it calls it or not, and that the bridge exports.
#define TESSARA_PERMISSIONS_MEMBER __attribute__((visibility("default"), used))

enum class DLPGroupType : int
{
    Custom = 0,
    Standard = 1,
};

// One condition of a group: a field of the entity (its attribute) compared by an operator with chosen values. It owns
// its values.
class TESSARA_API Rule
{
public:
    // The engine's operators.
    static constexpr int kIsOneOf = 0;
    static constexpr int kIsNoneOf = 1;

    TESSARA_PERMISSIONS_MEMBER Rule() {}
    TESSARA_PERMISSIONS_MEMBER Rule(const Rule& other)
        : m_id(other.m_id), m_attribute(other.m_attribute), m_operator(other.m_operator), m_values(other.m_values)
    {
    }
    // The source keeps its numbers and is left with no values.
    TESSARA_PERMISSIONS_MEMBER Rule(Rule&& other) noexcept
        : m_id(other.m_id), m_attribute(other.m_attribute), m_operator(other.m_operator),
          m_values(std::exchange(other.m_values, {}))
    {
    }
    TESSARA_PERMISSIONS_MEMBER Rule& operator=(const Rule& other)
    {
        m_id = other.m_id;
        m_attribute = other.m_attribute;
        m_operator = other.m_operator;
        if (this != &other)
            m_values = other.m_values;
        return *this;
    }
    TESSARA_PERMISSIONS_MEMBER Rule& operator=(Rule&& other) noexcept
    {
        m_id = other.m_id;
        m_attribute = other.m_attribute;
        m_operator = other.m_operator;
        if (this != &other)
            m_values = std::exchange(other.m_values, {});
        return *this;
    }
    TESSARA_PERMISSIONS_MEMBER ~Rule() {}

    TESSARA_PERMISSIONS_MEMBER void AddValue(std::string value) { m_values.push_back(std::move(value)); }

    TESSARA_PERMISSIONS_MEMBER int GetId() const { return m_id; }
    TESSARA_PERMISSIONS_MEMBER int GetAttribute() const { return m_attribute; }
    TESSARA_PERMISSIONS_MEMBER int GetOperator() const { return m_operator; }
    TESSARA_PERMISSIONS_MEMBER std::vector<std::string> GetValues() const { return m_values; }
    TESSARA_PERMISSIONS_MEMBER void SetId(int id) { m_id = id; }
    TESSARA_PERMISSIONS_MEMBER void SetAttribute(int attribute) { m_attribute = attribute; }
    TESSARA_PERMISSIONS_MEMBER void SetOperator(int comparison) { m_operator = comparison; }
    TESSARA_PERMISSIONS_MEMBER void SetValues(std::vector<std::string> values) { m_values = std::move(values); }

private:
    int m_id = 0;
    int m_attribute = 0;
    int m_operator = 0;
    std::vector<std::string> m_values;
};

// A group holds its rules by pointer: a copy shares them with its source. Groups are made by the engine's factory from
// a group text; the one who asked for a group deletes it.
class TESSARA_API Group
{
public:
    static constexpr int kCustomers = 1;
    static constexpr int kVendors = 2;
    static constexpr int kEmployees = 3;

    TESSARA_PERMISSIONS_MEMBER Group(const Group& other)
        : m_id(other.m_id), m_entityType(other.m_entityType), m_type(other.m_type), m_name(other.m_name),
          m_description(other.m_description), m_usedBy(other.m_usedBy), m_rules(other.m_rules), m_extra(other.m_extra)
    {
    }
    // The target keeps its own class.
    TESSARA_PERMISSIONS_MEMBER Group& operator=(const Group& other)
    {
        m_id = other.m_id;
        m_entityType = other.m_entityType;
        m_type = other.m_type;
        if (this != &other)
        {
            m_name = other.m_name;
            m_description = other.m_description;
            m_usedBy = other.m_usedBy;
            m_rules = other.m_rules;
            m_extra = other.m_extra;
        }
        return *this;
    }
    // The engine's concrete groups decide what becomes of the rules.
    virtual ~Group() = default;

    // The records of the group's entity that its rules select, in the engine's text. The flag takes inactive records
    // in as well. Null when the engine cannot read them.
    virtual char* GetFilteredEntityListForThisGroup(bool includeInactive) = 0;

    // The engine's own operations; the bridge never calls them.
    virtual std::string ToText() const = 0;
    virtual bool IsComplete() const = 0;
    virtual int ListView() const = 0;
    virtual bool Selects(int recNum, bool includeInactive) const = 0;
    virtual bool Accepts(const Rule& rule) const = 0;
    virtual int MaximumRules() const = 0;
    virtual const char* EntityName() const = 0;
    virtual Group* Clone() const = 0;

    TESSARA_PERMISSIONS_MEMBER void AddRule(Rule* rule)
    {
        if (rule)
            m_rules.push_back(rule);
    }

    TESSARA_PERMISSIONS_MEMBER int GetId() const { return m_id; }
    TESSARA_PERMISSIONS_MEMBER void SetId(int id) { m_id = id; }
    TESSARA_PERMISSIONS_MEMBER int GetGroupEntityType() const { return m_entityType; }
    TESSARA_PERMISSIONS_MEMBER void SetGroupEntityType(int type) { m_entityType = type; }
    TESSARA_PERMISSIONS_MEMBER DLPGroupType GetGroupType() const { return m_type; }
    TESSARA_PERMISSIONS_MEMBER void SetGroupType(DLPGroupType type) { m_type = type; }
    TESSARA_PERMISSIONS_MEMBER std::string GetGroupName() const { return m_name; }
    TESSARA_PERMISSIONS_MEMBER void SetGroupName(std::string name) { m_name = std::move(name); }
    TESSARA_PERMISSIONS_MEMBER std::string GetGroupDesc() const { return m_description; }
    TESSARA_PERMISSIONS_MEMBER void SetGroupDesc(std::string description) { m_description = std::move(description); }
    TESSARA_PERMISSIONS_MEMBER std::string GetUsedBy() const { return m_usedBy; }
    TESSARA_PERMISSIONS_MEMBER void SetUsedBy(std::string usedBy) { m_usedBy = std::move(usedBy); }
    TESSARA_PERMISSIONS_MEMBER std::vector<Rule*> GetRules() const { return m_rules; }
    TESSARA_PERMISSIONS_MEMBER void SetRules(std::vector<Rule*> rules) { m_rules = std::move(rules); }

    // The engine's storage, in the company file. SaveToDB writes the new group's id into `id`; both are false when
    // the engine refuses the group.
    bool SaveToDB(int& id);
    bool UpdateGroup();

    // On success `text` receives the group, or the groups of the entity kind; on failure it is left alone.
    static Util::Status GetGroupById(int id, char*& text);
    static Util::Status GetGroups(int entityKind, char*& text);
    // The same groups as objects, which stay the engine's until its next look-up.
    static Util::Status GetGroups(int entityKind, std::vector<Group*>& groups);
    // 1 when the group was deleted, with its rules and actions; 0 when there is none of that id.
    static int DeleteGroupById(int id);
    // Whether an action uses the group.
    static bool IsGroupUsedByDLP(int id);
    // 1 when a group has that name, whatever its case; else 0.
    static int IsGroupNameExisting(const char* name);
    // The current user's rights over the groups of an entity kind.
    static bool HasPermissionToCreateGroup(int entityKind);
    static bool HasPermissionToEditGroups(int entityKind);
    static bool HasPermissionToViewGroups(int entityKind);

protected:
    Group() = default;
    // The engine's further text, which travels with the group.
    std::string& Extra() { return m_extra; }

private:
    int m_id = 0;
    int m_entityType = 0;
    DLPGroupType m_type = DLPGroupType::Custom;
    std::string m_name;
    std::string m_description;
    std::string m_usedBy;
    std::vector<Rule*> m_rules;
    std::string m_extra;
};

class GroupFactory
{
public:
    // A new group of the entity kind read from its text, which the caller deletes; null when the text does not
    // describe a group of that kind.
    static Group* create(int entityKind, std::string text);
};

// A group tied to an action type. It does not own the group.
class TESSARA_API GroupAction
{
public:
    TESSARA_PERMISSIONS_MEMBER GroupAction() {}
    TESSARA_PERMISSIONS_MEMBER GroupAction(Group* group, int actionType) : m_group(group), m_actionType(actionType) {}
    ~GroupAction();

    TESSARA_PERMISSIONS_MEMBER Group* getGroup() const { return m_group; }
    TESSARA_PERMISSIONS_MEMBER int getActiontype() const { return m_actionType; }

    // The groups of an entity kind tied to an action type, each 0 standing for all, in the engine's text.
    char* GetGroupsWithActions(int entityKind, int actionType);
    // Replaces the actions of each group that the text names. False, with nothing changed, when the text names no
    // stored group or cannot be read.
    bool SetGroupActionsList(std::string text);

private:
    Group* m_group = nullptr;
    int m_actionType = 0;
};
