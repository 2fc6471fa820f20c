#pragma once

// The approvals engine: its workflows, which transactions wait as drafts or for an approval, and the trail of events
// of each. A call that reports a status leaves its outputs as they were when it fails.

#include "platform/host/SignoffEngine/ApprovalCodes.h"
#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <vector>

namespace DMTxnDraft {

// A transaction that the approvals engine holds back.
struct DBTxnDraft
{
    ULONG recNum = 0;
    LONG status = 0; // the engine's own
};

} // namespace DMTxnDraft

namespace Approvals {

// True when the remote configuration switches approvals off.
bool IsApprovalsDisabledInDCE();
// True when the remote configuration hides the approvals tab.
bool IsApprovalsTabDisabledInDCE();
// Whether approvals apply to this company and user; the reason, when asked for, says why not.
bool IsApprovalApplicable(LONG* reason);
// Whether an enabled workflow covers transactions of the type.
Util::Status DoesTxnTypeHasActiveWorkflows(TViewType type, bool& hasActiveWorkflows);
// The signed-in user; id 0 and the empty name while nobody is.
void GetLoggedInUserDetails(LONG& userId, Util::TString& userName);

} // namespace Approvals

class ApprovalsDataLayerAdapter
{
public:
    // Appends the transactions of the type that have an approval status.
    static Util::Status GetTxnsApprovalStatus(TViewType type, std::vector<DMTxnDraft::DBTxnDraft>& drafts);

    // The draft table: a row a transaction. Fails when the transaction has none.
    static Util::Status GetTxnApprovalStatus(ULONG txnId, ApprovalsStatus& status);
    // Stores the row, in place of one that the transaction had.
    static Util::Status AddTaskIntoDraftTable(ULONG txnId, LONG approvalId, LONG flag, ApprovalsStatus status,
                                              LONG createdBy, LONG modifiedBy);
    // These change the row, and fail when there is none.
    static Util::Status UpdateTxnInDraftTable(ULONG txnId, LONG approvalId, LONG flag, ApprovalsStatus status,
                                              LONG createdBy, LONG modifiedBy);
    static Util::Status UpdateTxnStatusInDraftTable(ULONG txnId, ApprovalsStatus status, LONG modifiedBy);
    // The approval id in the transaction's row.
    static Util::Status GetTxnExternalId(ULONG txnId, LONG& externalId);

    // The event trail: rows appended, a transaction's read in the order they were written. Null texts are empty.
    static Util::Status AddTaskIntoEventTrailTable(ULONG txnId, LONG approvalId, const char* answer,
                                                   ApprovalsStatus event, LONG userId, const char* comments,
                                                   ApprovalsStatus previous, ApprovalsStatus next, const char* note,
                                                   LONG flag);
    // The transaction's events as the engine's JSON document, in a LocalAlloc block that the caller frees with
    // LocalFree. Null after a failure.
    static Util::Status FetchApprovalTrailEvents(char** events, ULONG txnId);

    // The approval that the workflow service knows by that reference.
    static Util::Status GetApprovalIdFromApprovalsTable(const char* reference, LONG& approvalId);

    // Workflows, as the engine's JSON documents. Each answers 1 when done and 0 when not: a text that is not a
    // workflow, a workflow id that exists already (adding) or does not (the others).
    static int AddWorkflowMetadata(const char* metadata);
    static int EditWorkflowMetadata(const char* metadata);
    static int SetWorkflowsEnablement(const char* metadata);
    static int DeleteWorkflowMetadata(const char* workflowId);
    static bool DoesWorkflowHasPendingApprovals(const char* workflowId);
};
