// The workflow service decides from the workflows and its own requests, in the engine's database, unless a test has
// scripted its answer.

#include "platform/interop/Approvals.h"

#include "standin/control/Calls.h"
#include "standin/host/SignoffEngine/ApprovalTables.h"

#include <cstring>
#include <utility>

using namespace standin;
using approvals::Tables;

namespace {

constexpr LONG kDone = 1;
constexpr LONG kRefused = 2;
constexpr LONG kNothingLeft = 4;

// An answer as the service allocates it: an array that the caller deletes. A null value gives null.
char* Answer(const Value& value)
{
    if (value.IsNull())
        return nullptr;
    const std::string text = value.Text();
    char* answer = new char[text.size() + 1];
    std::memcpy(answer, text.c_str(), text.size() + 1);
    return answer;
}

char* Answer(const std::string& text)
{
    return Answer(Value(text));
}

// The enabled workflow with the highest threshold that the amount reaches.
std::optional<WorkflowRow> WorkflowFor(const approvals::Trigger& trigger)
{
    Prepared& find = Tables().Statement("SELECT id FROM approval_workflows WHERE entity_type = ? AND enabled = 1 "
                                        "AND threshold <= ? ORDER BY threshold DESC, rowid LIMIT 1");
    find.Bind(1, trigger.entityType).Bind(2, approvals::Cents(trigger.amount));
    return find.Step() ? FindWorkflow(std::string(find.Text(0))) : std::nullopt;
}

// A decision a test scripted: its two answer texts and its status code, as outputs 1 to 3.
bool ScriptedDecision(const Reply& reply, char*& answer1, char*& answer2, LONG& statusCode)
{
    answer1 = Answer(reply.Output<Value>(1));
    answer2 = Answer(reply.Output<Value>(2));
    statusCode = reply.Output<LONG>(3, kDone);
    return reply.Or(true);
}

// A decision on the transaction's open request, which `decide` carries out; `none` is the status without one.
template <class Action>
bool Decide(const char* name, const char* trigger, TViewType type, char*& answer1, char*& answer2, LONG& statusCode,
            LONG none, const Action& decide)
{
    const Reply reply = Ask(name, trigger, type);
    if (reply.Failed())
        return false;
    if (reply.Scripted())
        return ScriptedDecision(reply, answer1, answer2, statusCode);
    const auto read = approvals::ReadTrigger(trigger);
    if (!read)
        return false;
    const auto open = approvals::OpenRequestOf(read->txnId);
    if (!open)
    {
        statusCode = none;
        return true;
    }
    const std::string said = decide(*open, *read);
    answer1 = Answer(open->reference);
    answer2 = Answer(said);
    statusCode = kDone;
    return true;
}

std::string ByWhom(const char* what, const approvals::Trigger& trigger)
{
    return trigger.actor.empty() ? what : std::string(what) + " by " + trigger.actor;
}

} // namespace

int ApprovalWASInterop::WASEvaluateRulesCall(const char* trigger, Util::TString& rulesText, int isPurchaseOrder)
{
    const Reply reply = Ask("ApprovalWASInterop::WASEvaluateRulesCall", trigger, isPurchaseOrder);
    if (reply.Failed())
        return -1;
    if (reply.Scripted())
    {
        rulesText = reply.Output<Util::TString>(1);
        return reply.Or(0);
    }
    const auto read = approvals::ReadTrigger(trigger);
    if (!read)
        return -1;
    const auto workflow = WorkflowFor(*read);
    if (!workflow)
        return 1;
    rulesText = ("TotalAmt reaches the threshold of " + workflow->name).c_str();
    return 0;
}

bool ApprovalWASInterop::WASTriggerCall(const char* trigger, int isPurchaseOrder, char*& answer1, char*& answer2,
                                        LONG& statusCode)
{
    const Reply reply = Ask("ApprovalWASInterop::WASTriggerCall", trigger, isPurchaseOrder);
    if (reply.Failed())
        return false;
    if (reply.Scripted())
        return ScriptedDecision(reply, answer1, answer2, statusCode);
    const auto read = approvals::ReadTrigger(trigger);
    if (!read)
        return false;
    if (const auto open = approvals::OpenRequestOf(read->txnId))
    {
        answer1 = Answer(open->reference);
        answer2 = Answer(std::string("Already awaiting approval"));
        statusCode = kNothingLeft;
        return true;
    }
    const auto workflow = WorkflowFor(*read);
    if (!workflow)
    {
        statusCode = kRefused;
        return true;
    }
    Database& database = Tables();
    const std::optional<LONG> chosen = std::exchange(The<TransactionApprovals>().nextRequestId, std::nullopt);
    database.Statement("INSERT INTO approval_requests (id, txn_id, workflow_id, state) VALUES (?, ?, ?, 2)")
        .Bind(1, chosen ? SqlValue(std::int64_t{*chosen}) : SqlValue())
        .Bind(2, std::int64_t{read->txnId})
        .Bind(3, workflow->id)
        .Run();
    const std::string reference = "APR-" + std::to_string(database.LastRowId());
    database.Statement("UPDATE approval_requests SET reference = ? WHERE id = ?")
        .Bind(1, reference)
        .Bind(2, database.LastRowId())
        .Run();
    answer1 = Answer(reference);
    answer2 = Answer("Awaiting approval under " + workflow->name);
    statusCode = kDone;
    return true;
}

bool ApprovalWASInterop::EditTxn(const char* trigger, TViewType type, char*& answer1, char*& answer2, LONG& statusCode)
{
    return Decide("ApprovalWASInterop::EditTxn", trigger, type, answer1, answer2, statusCode, kRefused,
                  [](const ApprovalRequest&, const approvals::Trigger&) { return std::string("Updated"); });
}

bool ApprovalWASInterop::ApproveTxn(const char* trigger, TViewType type, char*& answer1, char*& answer2,
                                    LONG& statusCode)
{
    return Decide("ApprovalWASInterop::ApproveTxn", trigger, type, answer1, answer2, statusCode, kRefused,
                  [](const ApprovalRequest& open, const approvals::Trigger& read) {
                      approvals::SetRequestState(open.id, ApprovalRequest::Approved);
                      return ByWhom("Approved", read);
                  });
}

bool ApprovalWASInterop::RejectTxn(const char* trigger, TViewType type, char*& answer1, char*& answer2,
                                   LONG& statusCode)
{
    return Decide("ApprovalWASInterop::RejectTxn", trigger, type, answer1, answer2, statusCode, kRefused,
                  [](const ApprovalRequest& open, const approvals::Trigger& read) {
                      approvals::SetRequestState(open.id, ApprovalRequest::Rejected);
                      return ByWhom("Rejected", read);
                  });
}

bool ApprovalWASInterop::DeleteApprovalTxn(const char* trigger, TViewType type, char*& answer1, char*& answer2,
                                           LONG& statusCode)
{
    return Decide("ApprovalWASInterop::DeleteApprovalTxn", trigger, type, answer1, answer2, statusCode, kNothingLeft,
                  [](const ApprovalRequest& open, const approvals::Trigger&) {
                      approvals::SetRequestState(open.id, ApprovalRequest::Withdrawn);
                      return std::string("Withdrawn");
                  });
}

int ApprovalsSchedulerStartInterop::StartApprovalsScheduler()
{
    return Ask("ApprovalsSchedulerStartInterop::StartApprovalsScheduler").Or(1, 0);
}

int ApprovalsSchedulerStopInterop::StopApprovalsScheduler()
{
    return Ask("ApprovalsSchedulerStopInterop::StopApprovalsScheduler").Or(1, 0);
}

void ApprovalsTaskReminderInterop::ShowApprovalsTaskReminder(const char* text)
{
    Record("ApprovalsTaskReminderInterop::ShowApprovalsTaskReminder", text);
}
