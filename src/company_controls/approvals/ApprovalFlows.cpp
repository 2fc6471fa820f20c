#include "src/company_controls/approvals/ApprovalFlows.h"

#include "src/foundation/tracking/Tracking.h"

namespace approvals {

const char* FormWord(TViewType type)
{
    return type == TViewType::Bill ? "BILL_FORM" : type == TViewType::PurchaseOrder ? "PO_FORM" : "";
}

bool Succeeded(bool answered, LONG statusCode)
{
    return answered && (statusCode == 1 || statusCode == 4);
}

void TrackApprovalsEvent(const char* userAction, const char* accessPoint, const Util::TString& parameters)
{
    TrackUsageEvent(kGeneralUsageEvent, kEventWord, userAction, accessPoint, parameters);
}

SerializedTrigger Serialize(TriggerModel* made)
{
    SerializedTrigger serialized{.trigger = Trigger(made)};
    if (serialized.trigger)
        serialized.status = serialized.trigger->SerializeToJSON(serialized.json.Put());
    return serialized;
}

LoggedInUser ReadLoggedInUser()
{
    LoggedInUser user;
    Approvals::GetLoggedInUserDetails(user.id, user.name);
    return user;
}

LONG ApprovalIdOf(const char* reference)
{
    LONG approvalId = -1;
    ApprovalsDataLayerAdapter::GetApprovalIdFromApprovalsTable(reference, approvalId);
    return approvalId;
}

} // namespace approvals
