#include "platform/host/SignoffEngine/ApprovalsDataLayerAdapter.h"

#include "standin/control/Approvals.h"
#include "standin/control/Calls.h"

using standin::The;
using standin::TransactionApprovals;

bool Approvals::IsApprovalsDisabledInDCE()
{
    return standin::Ask("Approvals::IsApprovalsDisabledInDCE").Or(The<TransactionApprovals>().disabledInDCE);
}

bool Approvals::IsApprovalApplicable(LONG* reason)
{
    const bool applicable = standin::Ask("Approvals::IsApprovalApplicable").Or(The<TransactionApprovals>().applicable);
    if (reason)
        *reason = applicable ? 0 : 1;
    return applicable;
}

Util::Status ApprovalsDataLayerAdapter::GetTxnsApprovalStatus(TViewType type,
                                                              std::vector<DMTxnDraft::DBTxnDraft>& drafts)
{
    if (standin::Fails("ApprovalsDataLayerAdapter::GetTxnsApprovalStatus", type))
        return Util::Status::Failure("the approvals engine failed");
    const auto found = The<TransactionApprovals>().pending.find(type);
    if (found != The<TransactionApprovals>().pending.end())
        for (const ULONG recNum : found->second)
            drafts.push_back({recNum, 1});
    return Util::Status::Success();
}
