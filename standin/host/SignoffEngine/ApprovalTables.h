#pragma once

// The approvals engine's tables in the stand-in's database, and the texts that the engine and the workflow service
// read: workflows and triggers.

#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/host/UtilitiesLib/Status.h"
#include "standin/control/Approvals.h"
#include "standin/control/Database.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace standin::approvals {

// The database, with the tables made on first use.
Database& Tables();

// The tree as compact JSON in a LocalAlloc block, as the engine hands its texts out; `text` is null and the status
// failed when memory runs out.
Util::Status WriteLocalJson(const boost::property_tree::ptree& tree, char** text);

// Null for a text that is not a workflow with an id.
std::optional<WorkflowRow> ReadWorkflow(const char* metadata);
std::int64_t Cents(double amount);

// The word of a trigger's entity type: "Bill", "purchaseorder", or empty for a type that approvals do not handle.
std::string EntityTypeOf(TViewType type);

// What the service reads of a trigger.
struct Trigger
{
    std::string entityType;
    ULONG txnId = 0;
    double amount = 0;
    std::string actor; // the approver's name, for a decision
};

// Null for a text that is not a trigger.
std::optional<Trigger> ReadTrigger(const char* text);

// The requests in the service's table.
std::optional<ApprovalRequest> OpenRequestOf(ULONG txnId);
void SetRequestState(LONG id, LONG state);

} // namespace standin::approvals
