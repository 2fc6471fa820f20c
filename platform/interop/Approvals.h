#pragma once

// The managed approvals layer: the workflow service that evaluates and decides, its scheduler and its reminder.

#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/host/UtilitiesLib/TString.h"
#include "platform/windows/Types.h"

// Every call takes a trigger as JSON. The two answer texts that a decision gives (the approval's reference, and what
// the service says of the step) are the caller's, freed with delete[]; either may be null. A decision succeeded when
// the call answers true and the status code is 1 or 4.
class ApprovalWASInterop
{
public:
    // 0 approval needed, 1 not needed, 2 to be saved as a draft without sending, -1 the evaluation failed. The rules
    // text is what the service says of the rules that matched.
    static int WASEvaluateRulesCall(const char* trigger, Util::TString& rulesText, int isPurchaseOrder);
    static bool WASTriggerCall(const char* trigger, int isPurchaseOrder, char*& answer1, char*& answer2,
                               LONG& statusCode);
    static bool EditTxn(const char* trigger, TViewType type, char*& answer1, char*& answer2, LONG& statusCode);
    static bool ApproveTxn(const char* trigger, TViewType type, char*& answer1, char*& answer2, LONG& statusCode);
    static bool RejectTxn(const char* trigger, TViewType type, char*& answer1, char*& answer2, LONG& statusCode);
    static bool DeleteApprovalTxn(const char* trigger, TViewType type, char*& answer1, char*& answer2,
                                  LONG& statusCode);
};

class ApprovalsSchedulerStartInterop
{
public:
    static int StartApprovalsScheduler();
};

class ApprovalsSchedulerStopInterop
{
public:
    static int StopApprovalsScheduler();
};

class ApprovalsTaskReminderInterop
{
public:
    static void ShowApprovalsTaskReminder(const char* text);
};
