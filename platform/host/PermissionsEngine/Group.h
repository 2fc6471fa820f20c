#pragma once

// A data-level permission group: the records of one kind of list entity that its rules select.

#include "platform/host/UtilitiesLib/Status.h"

#include <string>
#include <vector>

enum class DLPGroupType : int
{
    Custom = 0,
    Standard = 1,
};

class Group
{
public:
    static constexpr int kCustomers = 1;

    Group() = default;
    virtual ~Group();

    // The groups of the entity kind, which stay the engine's until its next look-up.
    static Util::Status GetGroups(int entityKind, std::vector<Group*>& groups);

    int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }
    int GetGroupEntityType() const { return m_entityType; }
    void SetGroupEntityType(int type) { m_entityType = type; }
    DLPGroupType GetGroupType() const { return m_type; }
    void SetGroupType(DLPGroupType type) { m_type = type; }
    std::string GetGroupName() const { return m_name; }
    void SetGroupName(std::string name) { m_name = std::move(name); }
    std::string GetGroupDesc() const { return m_description; }
    void SetGroupDesc(std::string description) { m_description = std::move(description); }

private:
    int m_id = 0;
    int m_entityType = 0;
    DLPGroupType m_type = DLPGroupType::Custom;
    std::string m_name;
    std::string m_description;
};
