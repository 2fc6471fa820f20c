// The small exports around approvals: the managed scheduler and reminder, usage events and whether approvals apply.

#include "platform/host/SignoffEngine/ApprovalsDataLayerAdapter.h"
#include "platform/interop/Approvals.h"
#include "src/company_controls/approvals/ApprovalFlows.h"
#include "src/foundation/Guard.h"
#include "tessara/company_controls.h"

int StartApprovalsScheduler()
{
    return Guarded(0, "ApprovalsBridge: Error to start scheduler.",
                   [] { return ApprovalsSchedulerStartInterop::StartApprovalsScheduler(); });
}

int StopApprovalsScheduler()
{
    return Guarded(0, "ApprovalsBridge: Error to stop scheduler.",
                   [] { return ApprovalsSchedulerStopInterop::StopApprovalsScheduler(); });
}

void ShowApprovalsTaskReminder(const char* text)
{
    Guarded("ApprovalsBridge: Error to show the approvals task reminder.",
            [&] { ApprovalsTaskReminderInterop::ShowApprovalsTaskReminder(text); });
}

void TrackApprovalsRelatedActivities(const char* userAction, const char* accessPoint, const char* parameters)
{
    if (userAction && accessPoint)
        approvals::TrackApprovalsEvent(userAction, accessPoint, parameters ? parameters : "");
}

bool IsApprovalApplicableFlag()
{
    return !Approvals::IsApprovalApplicable(nullptr) || Approvals::IsApprovalsTabDisabledInDCE();
}

int IsSyncManagerDisabled()
{
    return 1;
}

int ShowPendingApprovalNotification()
{
    return IsSyncManagerDisabled();
}

int UpdateAutoApprovedTaskStatusInDB()
{
    return IsSyncManagerDisabled();
}
