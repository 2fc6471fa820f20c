#pragma once

// The host's reminder engine: sets of reminder rules for invoices and statements, the customer groups they target, and
// what it knows of each customer. A set, a group and the customers cross as property trees whose content is the
// engine's own.

#include "platform/host/FormsLib/FormViewType.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <vector>

// The engine's answer to a request; the engine sets it to kDone when it did what was asked.
using TxnReminderStatusCode = std::int32_t;

namespace TxnReminderStatus {
inline constexpr TxnReminderStatusCode kDone = 1;
inline constexpr TxnReminderStatusCode kNotFound = 2;
inline constexpr TxnReminderStatusCode kInvalid = 3;
inline constexpr TxnReminderStatusCode kNoPermission = 4;
inline constexpr TxnReminderStatusCode kFailed = 5;
} // namespace TxnReminderStatus

// One set of reminder rules. A set without an id is new to the engine.
class TxnReminderSet
{
public:
    // False when the tree is not a set.
    bool SetPtree(const boost::property_tree::ptree& tree);
    bool GetPtree(boost::property_tree::ptree& tree) const;
    std::uint32_t GetRuleSetId() const;

private:
    friend class TxnReminderEngine;

    boost::property_tree::ptree m_tree;
};

// A group of customers that reminder sets can target. A group without an id is new to the engine.
class TxnReminderTargetGroup
{
public:
    bool SetPtree(const boost::property_tree::ptree& tree);
    bool GetPtree(boost::property_tree::ptree& tree) const;

    void SetTargetGroupId(std::int32_t id) { m_id = id; }
    std::int32_t GetTargetGroupId() const { return m_id; }
    void SetTargetGroupName(const Util::TString& name) { m_name = name; }
    void SetTargetGroupDescription(const Util::TString& description) { m_description = description; }
    void SetTargetGroupType(std::int16_t type) { m_type = type; }

private:
    friend class TxnReminderEngine;

    std::int32_t m_id = 0;
    Util::TString m_name;
    Util::TString m_description;
    std::int16_t m_type = 0;
    std::vector<int> m_added;   // customers that join the group
    std::vector<int> m_removed; // customers that leave it
};

// Works on the reminders of one kind of form. Each request sets the status and gives whether it was done.
class TxnReminderEngine
{
public:
    explicit TxnReminderEngine(FormViewType kind);
    TxnReminderEngine(const TxnReminderEngine&) = delete;
    TxnReminderEngine& operator=(const TxnReminderEngine&) = delete;
    ~TxnReminderEngine();

    bool GetAllReminderSets(TxnReminderStatusCode& status, std::vector<TxnReminderSet>& sets);
    // A new set gets its id, and each new rule its own.
    bool AddOrUpdateReminderSet(TxnReminderStatusCode& status, TxnReminderSet& set);
    bool DeleteReminderSet(TxnReminderStatusCode& status, int setId);
    bool DeleteReminderRule(TxnReminderStatusCode& status, std::uint32_t ruleId);

    // A new group gets its id.
    bool AddOrUpdateTargetGroup(TxnReminderStatusCode& status, TxnReminderTargetGroup& group);
    bool DeleteTargetGroup(TxnReminderStatusCode& status, int groupId);
    bool GetUserDetails(TxnReminderStatusCode& status, boost::property_tree::ptree& customers);

    // Whether the current user may send reminders of that kind of form.
    static bool HasSendReminderPermission(FormViewType kind, int scope);

private:
    FormViewType m_kind;
};
