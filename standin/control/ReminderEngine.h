#pragma once

// The host's reminder engine: the reminder sets of invoices and of statements, the customer groups that they target,
// and the reminder timer.
//
//     The<ReminderEngine>().groups = {{.id = 3, .name = "Late payers", .customers = {ada}}};
//
// A set is the tree that the windows sent, with "setId" and, in each of its "rules", an "id" that the engine gave.

#include "platform/host/FormsLib/FormViewType.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace standin {

struct ReminderEngine
{
    struct TargetGroup
    {
        int id = 0;
        std::string name;
        std::string description;
        short type = 0;
        std::set<int> customers; // record numbers
    };

    std::map<FormViewType, std::vector<boost::property_tree::ptree>> sets;
    std::vector<TargetGroup> groups;
    std::uint32_t nextId = 1; // of sets and rules
    int nextGroupId = 1;
    bool maySend = true; // the current user's right to send reminders

    const void* runningTimer = nullptr; // queued and not stopped
    int timerRuns = 0;
    int timersStopped = 0;
};

// The set with that id among the kind's, or null.
const boost::property_tree::ptree* FindReminderSet(FormViewType kind, std::uint32_t id);
const ReminderEngine::TargetGroup* FindTargetGroup(int id);

} // namespace standin
