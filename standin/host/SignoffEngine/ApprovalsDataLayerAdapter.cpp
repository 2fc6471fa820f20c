#include "platform/host/SignoffEngine/ApprovalsDataLayerAdapter.h"

#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Transactions.h"
#include "standin/control/Users.h"
#include "standin/host/SignoffEngine/ApprovalTables.h"

using namespace standin;
using approvals::Tables;

namespace {

Util::Status Done(bool done)
{
    return done ? Util::Status::Success() : Util::Status::NotFound();
}

std::string TextOrEmpty(const char* text)
{
    return text ? text : "";
}

} // namespace

bool Approvals::IsApprovalsDisabledInDCE()
{
    return Ask("Approvals::IsApprovalsDisabledInDCE").Or(The<TransactionApprovals>().disabledInDCE);
}

bool Approvals::IsApprovalsTabDisabledInDCE()
{
    return Ask("Approvals::IsApprovalsTabDisabledInDCE").Or(The<TransactionApprovals>().tabDisabledInDCE);
}

bool Approvals::IsApprovalApplicable(LONG* reason)
{
    const bool applicable = Ask("Approvals::IsApprovalApplicable").Or(The<TransactionApprovals>().applicable);
    if (reason)
        *reason = applicable ? 0 : 1;
    return applicable;
}

Util::Status Approvals::DoesTxnTypeHasActiveWorkflows(TViewType type, bool& hasActiveWorkflows)
{
    if (Fails("Approvals::DoesTxnTypeHasActiveWorkflows", type))
        return Util::Status::Failure("the approvals engine failed");
    const std::string entityType = approvals::EntityTypeOf(type);
    Prepared& find =
        Tables().Statement("SELECT 1 FROM approval_workflows WHERE entity_type = ? AND enabled = 1 LIMIT 1");
    find.Bind(1, entityType);
    hasActiveWorkflows = !entityType.empty() && find.Step();
    return Util::Status::Success();
}

void Approvals::GetLoggedInUserDetails(LONG& userId, Util::TString& userName)
{
    Record("Approvals::GetLoggedInUserDetails");
    const bool open = The<CompanyState>().open;
    userId = open ? CurrentUser().id : 0;
    userName = open ? CurrentUser().name.c_str() : "";
}

Util::Status ApprovalsDataLayerAdapter::GetTxnsApprovalStatus(TViewType type,
                                                              std::vector<DMTxnDraft::DBTxnDraft>& drafts)
{
    if (Fails("ApprovalsDataLayerAdapter::GetTxnsApprovalStatus", type))
        return Util::Status::Failure("the approvals engine failed");
    const auto found = The<TransactionApprovals>().pending.find(type);
    if (found != The<TransactionApprovals>().pending.end())
        for (const ULONG recNum : found->second)
            drafts.push_back({recNum, 1});
    // The draft table knows its transactions by record number alone.
    for (const DraftRow& row : Drafts())
        if (FindTransaction(row.txnId, type))
            drafts.push_back({row.txnId, row.status});
    return Util::Status::Success();
}

Util::Status ApprovalsDataLayerAdapter::GetTxnApprovalStatus(ULONG txnId, ApprovalsStatus& status)
{
    if (Fails("ApprovalsDataLayerAdapter::GetTxnApprovalStatus", txnId))
        return Util::Status::Failure("the approvals engine failed");
    const auto row = FindDraft(txnId);
    if (row)
        status = static_cast<ApprovalsStatus>(row->status);
    return Done(row.has_value());
}

Util::Status ApprovalsDataLayerAdapter::AddTaskIntoDraftTable(ULONG txnId, LONG approvalId, LONG flag,
                                                              ApprovalsStatus status, LONG createdBy, LONG modifiedBy)
{
    if (Fails("ApprovalsDataLayerAdapter::AddTaskIntoDraftTable", txnId, approvalId, flag, status, createdBy,
              modifiedBy))
        return Util::Status::Failure("the approvals engine failed");
    Tables()
        .Statement("INSERT OR REPLACE INTO approval_drafts VALUES (?, ?, ?, ?, ?, ?)")
        .Bind(1, std::int64_t{txnId})
        .Bind(2, approvalId)
        .Bind(3, flag)
        .Bind(4, static_cast<std::int64_t>(status))
        .Bind(5, createdBy)
        .Bind(6, modifiedBy)
        .Run();
    return Util::Status::Success();
}

Util::Status ApprovalsDataLayerAdapter::UpdateTxnInDraftTable(ULONG txnId, LONG approvalId, LONG flag,
                                                              ApprovalsStatus status, LONG createdBy, LONG modifiedBy)
{
    if (Fails("ApprovalsDataLayerAdapter::UpdateTxnInDraftTable", txnId, approvalId, flag, status, createdBy,
              modifiedBy))
        return Util::Status::Failure("the approvals engine failed");
    Database& database = Tables();
    database
        .Statement("UPDATE approval_drafts SET approval_id = ?, flag = ?, status = ?, created_by = ?, "
                   "modified_by = ? WHERE txn_id = ?")
        .Bind(1, approvalId)
        .Bind(2, flag)
        .Bind(3, static_cast<std::int64_t>(status))
        .Bind(4, createdBy)
        .Bind(5, modifiedBy)
        .Bind(6, std::int64_t{txnId})
        .Run();
    return Done(database.Changes() > 0);
}

Util::Status ApprovalsDataLayerAdapter::UpdateTxnStatusInDraftTable(ULONG txnId, ApprovalsStatus status,
                                                                    LONG modifiedBy)
{
    if (Fails("ApprovalsDataLayerAdapter::UpdateTxnStatusInDraftTable", txnId, status, modifiedBy))
        return Util::Status::Failure("the approvals engine failed");
    Database& database = Tables();
    database.Statement("UPDATE approval_drafts SET status = ?, modified_by = ? WHERE txn_id = ?")
        .Bind(1, static_cast<std::int64_t>(status))
        .Bind(2, modifiedBy)
        .Bind(3, std::int64_t{txnId})
        .Run();
    return Done(database.Changes() > 0);
}

Util::Status ApprovalsDataLayerAdapter::GetTxnExternalId(ULONG txnId, LONG& externalId)
{
    if (Fails("ApprovalsDataLayerAdapter::GetTxnExternalId", txnId))
        return Util::Status::Failure("the approvals engine failed");
    const auto row = FindDraft(txnId);
    if (row)
        externalId = row->approvalId;
    return Done(row.has_value());
}

Util::Status ApprovalsDataLayerAdapter::AddTaskIntoEventTrailTable(ULONG txnId, LONG approvalId, const char* answer,
                                                                   ApprovalsStatus event, LONG userId,
                                                                   const char* comments, ApprovalsStatus previous,
                                                                   ApprovalsStatus next, const char* note, LONG flag)
{
    if (Fails("ApprovalsDataLayerAdapter::AddTaskIntoEventTrailTable", txnId, approvalId, answer, event, userId,
              comments, previous, next, note, flag))
        return Util::Status::Failure("the approvals engine failed");
    Tables()
        .Statement("INSERT INTO approval_events (txn_id, approval_id, answer, event, user_id, comments, previous, "
                   "next, note, flag) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(1, std::int64_t{txnId})
        .Bind(2, approvalId)
        .Bind(3, TextOrEmpty(answer))
        .Bind(4, static_cast<std::int64_t>(event))
        .Bind(5, userId)
        .Bind(6, TextOrEmpty(comments))
        .Bind(7, static_cast<std::int64_t>(previous))
        .Bind(8, static_cast<std::int64_t>(next))
        .Bind(9, TextOrEmpty(note))
        .Bind(10, flag)
        .Run();
    return Util::Status::Success();
}

// {"TxnId":"7","Events":[{"ApprovalId":..,"Event":..,"UserId":..,"Answer":..,"Comments":..,"PreviousStatus":..,
// "NewStatus":..,"Note":..},...]}, every value a string; "Events" is empty text when there is none.
Util::Status ApprovalsDataLayerAdapter::FetchApprovalTrailEvents(char** events, ULONG txnId)
{
    *events = nullptr;
    if (Fails("ApprovalsDataLayerAdapter::FetchApprovalTrailEvents", txnId))
        return Util::Status::Failure("the approvals engine failed");
    boost::property_tree::ptree list;
    for (const TrailRow& row : TrailOf(txnId))
    {
        boost::property_tree::ptree event;
        event.put("ApprovalId", std::to_string(row.approvalId));
        event.put("Event", std::to_string(row.event));
        event.put("UserId", std::to_string(row.userId));
        event.put("Answer", row.answer);
        event.put("Comments", row.comments);
        event.put("PreviousStatus", std::to_string(row.previous));
        event.put("NewStatus", std::to_string(row.next));
        event.put("Note", row.note);
        list.push_back({"", event});
    }
    boost::property_tree::ptree document;
    document.put("TxnId", std::to_string(txnId));
    document.add_child("Events", list);
    return approvals::WriteLocalJson(document, events);
}

Util::Status ApprovalsDataLayerAdapter::GetApprovalIdFromApprovalsTable(const char* reference, LONG& approvalId)
{
    if (Fails("ApprovalsDataLayerAdapter::GetApprovalIdFromApprovalsTable", reference))
        return Util::Status::Failure("the approvals engine failed");
    const auto request = FindRequest(TextOrEmpty(reference));
    if (request)
        approvalId = request->id;
    return Done(request.has_value());
}

int ApprovalsDataLayerAdapter::AddWorkflowMetadata(const char* metadata)
{
    if (Fails("ApprovalsDataLayerAdapter::AddWorkflowMetadata", metadata))
        return 0;
    const auto workflow = approvals::ReadWorkflow(metadata);
    if (!workflow || FindWorkflow(workflow->id))
        return 0;
    Tables()
        .Statement("INSERT INTO approval_workflows VALUES (?, ?, ?, ?, ?, ?)")
        .Bind(1, workflow->id)
        .Bind(2, workflow->name)
        .Bind(3, workflow->entityType)
        .Bind(4, std::int64_t{workflow->enabled})
        .Bind(5, approvals::Cents(workflow->threshold))
        .Bind(6, workflow->metadata)
        .Run();
    return 1;
}

int ApprovalsDataLayerAdapter::EditWorkflowMetadata(const char* metadata)
{
    if (Fails("ApprovalsDataLayerAdapter::EditWorkflowMetadata", metadata))
        return 0;
    const auto workflow = approvals::ReadWorkflow(metadata);
    if (!workflow)
        return 0;
    Database& database = Tables();
    database
        .Statement("UPDATE approval_workflows SET name = ?, entity_type = ?, enabled = ?, threshold = ?, "
                   "metadata = ? WHERE id = ?")
        .Bind(1, workflow->name)
        .Bind(2, workflow->entityType)
        .Bind(3, std::int64_t{workflow->enabled})
        .Bind(4, approvals::Cents(workflow->threshold))
        .Bind(5, workflow->metadata)
        .Bind(6, workflow->id)
        .Run();
    return database.Changes() > 0 ? 1 : 0;
}

// Only "workflowId" and "enabled" count; the rest of the workflow stays as it was.
int ApprovalsDataLayerAdapter::SetWorkflowsEnablement(const char* metadata)
{
    if (Fails("ApprovalsDataLayerAdapter::SetWorkflowsEnablement", metadata))
        return 0;
    const auto workflow = approvals::ReadWorkflow(metadata);
    if (!workflow)
        return 0;
    Database& database = Tables();
    database.Statement("UPDATE approval_workflows SET enabled = ? WHERE id = ?")
        .Bind(1, std::int64_t{workflow->enabled})
        .Bind(2, workflow->id)
        .Run();
    return database.Changes() > 0 ? 1 : 0;
}

int ApprovalsDataLayerAdapter::DeleteWorkflowMetadata(const char* workflowId)
{
    if (Fails("ApprovalsDataLayerAdapter::DeleteWorkflowMetadata", workflowId))
        return 0;
    Database& database = Tables();
    database.Statement("DELETE FROM approval_workflows WHERE id = ?").Bind(1, TextOrEmpty(workflowId)).Run();
    return database.Changes() > 0 ? 1 : 0;
}

bool ApprovalsDataLayerAdapter::DoesWorkflowHasPendingApprovals(const char* workflowId)
{
    if (Fails("ApprovalsDataLayerAdapter::DoesWorkflowHasPendingApprovals", workflowId))
        return false;
    Prepared& find = Tables().Statement("SELECT 1 FROM approval_requests WHERE workflow_id = ? AND state = 2 LIMIT 1");
    find.Bind(1, TextOrEmpty(workflowId));
    return find.Step();
}
