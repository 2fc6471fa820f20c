#pragma once

// The approvals engine: which transactions wait as drafts or for an approval.

#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/host/UtilitiesLib/Status.h"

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
// Whether approvals apply to this company and user; the reason, when asked for, says why not.
bool IsApprovalApplicable(LONG* reason);

} // namespace Approvals

class ApprovalsDataLayerAdapter
{
public:
    // Appends the transactions of the type that have an approval status.
    static Util::Status GetTxnsApprovalStatus(TViewType type, std::vector<DMTxnDraft::DBTxnDraft>& drafts);
};
