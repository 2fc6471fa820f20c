#pragma once

// The approvals engine's state, and the managed workflow service that decides.
//
//     The<TransactionApprovals>().applicable = true;
//     The<TransactionApprovals>().pending[TViewType::PurchaseOrder].push_back(order);
//
// The workflows, the draft table, the event trail and the service's approval requests are rows of the stand-in's
// database, so that what one path stores another lists. A workflow is the JSON text
//
//     {"workflowId":"W1","name":"Bills","entityType":"Bill","enabled":"true","threshold":"1000"}
//
// whose entity type is the trigger's ("Bill" or "purchaseorder", whatever the case); a transaction whose amount
// reaches an enabled workflow's threshold needs approval. The service's status codes: 1 done; 4 nothing left to do,
// which counts as done; 2 refused, as for a transaction that has no open request.

#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/windows/Types.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace standin {

struct TransactionApprovals
{
    bool disabledInDCE = false;
    bool tabDisabledInDCE = false;
    bool applicable = false;
    // The record numbers of further transactions with an approval status, by type.
    std::map<TViewType, std::vector<ULONG>> pending;
    // The id under which the workflow service makes its next request, once; without one, the next free id. The id
    // must be free, and the request's reference is "APR-" and the id.
    std::optional<LONG> nextRequestId;
};

struct WorkflowRow
{
    std::string id;
    std::string name;
    std::string entityType;
    bool enabled = false;
    double threshold = 0;
    std::string metadata; // as it was given
};

struct DraftRow
{
    ULONG txnId = 0;
    LONG approvalId = -1;
    LONG flag = 0;
    LONG status = 0;
    LONG createdBy = 0;
    LONG modifiedBy = 0;
};

struct TrailRow
{
    ULONG txnId = 0;
    LONG approvalId = -1;
    std::string answer;
    LONG event = 0;
    LONG userId = 0;
    std::string comments;
    LONG previous = 0;
    LONG next = 0;
    std::string note;
    LONG flag = 0;
};

// What the workflow service keeps of a transaction sent for approval.
struct ApprovalRequest
{
    enum State
    {
        Pending = 2,
        Approved = 3,
        Rejected = 4,
        Withdrawn = 5,
    };

    LONG id = 0;
    std::string reference;
    ULONG txnId = 0;
    std::string workflowId;
    LONG state = Pending;
};

std::vector<WorkflowRow> Workflows();
std::optional<WorkflowRow> FindWorkflow(const std::string& id);
std::optional<DraftRow> FindDraft(ULONG txnId);
std::vector<DraftRow> Drafts();
std::vector<TrailRow> TrailOf(ULONG txnId);
// The latest request for the transaction, open or not.
std::optional<ApprovalRequest> RequestOf(ULONG txnId);
std::optional<ApprovalRequest> FindRequest(const std::string& reference);

// The engine forgets the transaction's row of the draft table.
void DropDraft(ULONG txnId);

// The service rejects the transaction's open request on its own, as when nobody decides in time.
void AutoReject(ULONG txnId);

} // namespace standin
