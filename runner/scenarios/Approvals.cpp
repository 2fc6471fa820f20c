// Approvals: a workflow holds back bills from 1,000.00. The host saves three such bills and a small one; the big ones
// go for approval and stay drafts. The approvers are listed; one approves a bill, which is then saved, another
// rejects the second, and the third is deleted and withdrawn. The event trail holds each step.

#include "standin/control/Approvals.h"
#include "platform/windows/CodePage.h"
#include "platform/windows/Heaps.h"
#include "runner/JsonReply.h"
#include "runner/Scenario.h"
#include "standin/control/Identity.h"
#include "standin/control/Lists.h"
#include "standin/control/RealmUsers.h"
#include "standin/control/Transactions.h"
#include "standin/control/Users.h"
#include "tessara/company_controls.h"
#include "tessara/foundation.h"

#include <map>

using namespace runner;
using namespace standin;
using boost::property_tree::ptree;

namespace {

// The threshold is in whole units, while SaveBills gives its amounts in cents: 1000 here compares
// with 100000 there. The text is UTF-8 and is converted to the system code page before the bridge
// gets it.
constexpr const char* kWorkflow =
    R"({"workflowId":"W-BILLS","name":"Factures d'Eloïse","entityType":"Bill","enabled":"true","threshold":"1000"})";

// A missing key reads as an empty text, which a table shows as a blank.
std::string Text(const ptree& tree, const char* key)
{
    return tree.get<std::string>(key, "");
}

const char* StatusWord(LONG status)
{
    switch (status)
    {
    case 0:
        return "draft";
    case 1:
        return "sent";
    case 2:
        return "pending";
    case 3:
        return "approved";
    case 4:
        return "rejected";
    // SaveBills passes -1 for a bill that has no approval draft.
    case -1:
        return "none";
    default:
        return "?";
    }
}

std::string Money(double amount)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

// Approvers need an identity and every right of the approvals area.
void AddApprovers()
{
    OpenCompanyWithRealms("realm-7", "realm-7", "");
    SignIn("iam-1", "auth-admin");
    The<RoleEntitlements>().accessMasks[{30, 20}] = 0x3F;
    // Role 30 gets six bits of the mask and role 31 only the lowest three. René and Ana have role
    // 30 and Sam has role 31, so ListApprovers expects two approvers and not three.
    The<RoleEntitlements>().accessMasks[{31, 20}] = 0x07;
    AddUser({.name = AnsiFromUtf8("René Okafor"), .roleIds = {30}, .preferences = {{"USER_PERSONA", {"P-1"}}}});
    AddUser({.name = "Ana Silva", .roleIds = {30}, .preferences = {{"USER_PERSONA", {"P-2"}}}});
    AddUser({.name = "Sam Clerk", .roleIds = {31}, .preferences = {{"USER_PERSONA", {"P-3"}}}});
    // Each personaId repeats the USER_PERSONA preference of a user above and ties that user to an
    // identity, such as P-1 to auth-rene. The two lists must be changed together.
    The<Identity>().realms["realm-7"].personas =
        R"({"persona":[{"personaId":"P-1","userId":"auth-rene","personaType":"USER"},)"
        R"({"personaId":"P-2","userId":"auth-ana","personaType":"USER"},)"
        R"({"personaId":"P-3","userId":"auth-sam","personaType":"USER"}]})";
}

// The bills' numbers by record number, as saved.
std::map<ULONG, std::string>& Numbers()
{
    // SaveBills fills this; Decide and ShowTrails look bills up with at(), which throws for a bill
    // that was not saved there.
    static std::map<ULONG, std::string> numbers;
    return numbers;
}

struct Bills
{
    ULONG approved, rejected, withdrawn, small;
};

// The host saves each bill, asks the bridge, and keeps those under approval as drafts.
Bills SaveBills()
{
    LogIn("Sam Clerk");
    const int vendor = AddVendor({.name = AnsiFromUtf8("Carrelage Müller")});
    // Amounts are in cents: 125000 is 1,250.00, and 99000 is 990.00, the only one under the
    // threshold.
    const std::pair<const char*, std::int64_t> saved[] = {
        {"B-301", 125000}, {"B-302", 480000}, {"B-303", 99000}, {"B-304", 210000}};
    std::vector<ULONG> bills;
    std::vector<Texts> rows;
    for (const auto& [number, cents] : saved)
    {
        // The amount is stored negated, and the table below negates it again to show it as
        // positive.
        const ULONG bill = SaveTransaction({.type = TViewType::Bill,
                                            .date = {2024, 3, 11},
                                            .number = number,
                                            .name = vendor,
                                            .amount = BalType::FromCents(-cents),
                                            .approvalsApplicable = true});
        TargType target(TargetLookup::ByTransaction, bill, FeatureType::Read, ReadFailSafeType::EmptyIfMissing,
                        TViewType::Bill);
        bool underApproval = false;
        // The answer comes back in underApproval; the result 0 says only that the evaluation
        // succeeded.
        Require(BRIDGE(WASEvaluateTriggerCall)(&target, bill, TEditTypeType::New, underApproval, TViewType::Bill) == 0,
                "the rules to be evaluated");
        // This is the host's part: it carries the bridge's answer into the saved record. A bill
        // that is not held back also loses the approvalsApplicable flag it was saved with.
        ChangeTransaction(bill, [&](TransactionRecord& record) {
            record.pending = underApproval;
            record.approvalsApplicable = underApproval;
        });
        // Looked up after the change, so that the row shows what the evaluation left behind.
        const auto draft = FindDraft(bill);
        rows.push_back({number, Money(-Bal2Double(FindTransaction(bill)->amount)), underApproval ? "yes" : "no",
                        StatusWord(draft ? draft->status : -1), FindTransaction(bill)->pending ? "yes" : "no"});
        bills.push_back(bill);
        Numbers()[bill] = number;
    }
    Require(rows[0][3] == "pending" && rows[2][3] == "none", "the big bills, and only they, to wait for approval");
    Say("The host saves four bills, as Sam Clerk; those over the threshold wait for approval as drafts:");
    PrintTable({"Bill", "Amount", "Under approval", "Approval status", "Kept as draft"}, rows);
    // The fields are not in the order of saving: the small bill, B-303, was saved third but is the
    // last field, so bills[3] comes before bills[2].
    return {bills[0], bills[1], bills[3], bills[2]};
}

void ListApprovers()
{
    const ptree list = JsonReply(BRIDGE(GetApproversList)());
    std::vector<Texts> rows;
    // A reply without a UserList makes get_child throw, which fails the scenario.
    for (const auto& [key, user] : list.get_child("UserList"))
        rows.push_back({Text(user, "UserID"), Text(user, "UserName"), Text(user, "AuthID")});
    Require(rows.size() == 2, "René and Ana to be the approvers");
    Say("Who may approve:");
    PrintTable({"User", "Name", "Identity"}, rows);
}

// Each step is taken as the user who logged in last, so every LogIn must stay ahead of its call:
// René approves, Ana rejects, and Sam withdraws a bill he saved himself.
void Decide(const Bills& bills)
{
    LogIn(AnsiFromUtf8("René Okafor"));
    Require(BRIDGE(ApproveTxn)(bills.approved, TViewType::Bill, "Conforme au devis") == 1, "the approval");
    // Nothing here clears `pending`, so it must have been cleared in the course of ApproveTxn.
    Require(!FindTransaction(bills.approved)->pending, "the approved bill to be saved as final");
    LogIn("Ana Silva");
    Require(BRIDGE(RejectTxn)(bills.rejected, TViewType::Bill, "Twice the quote") == 1, "the rejection");
    LogIn("Sam Clerk");
    // The host deletes its record first and then tells the bridge. From here on FindTransaction
    // has no record for this bill, which the table shows as "deleted".
    DeleteTransaction(bills.withdrawn, TViewType::Bill);
    char* answer1 = nullptr;
    char* answer2 = nullptr;
    LONG statusCode = 0;
    BRIDGE(DeleteApprovalTxn)(bills.withdrawn, TViewType::Bill, answer1, answer2, statusCode);
    // Both answers are freed before the check below, which can throw.
    BRIDGE(DeleteString)(answer1);
    BRIDGE(DeleteString)(answer2);
    Require(statusCode == 1, "the withdrawal");

    std::vector<Texts> rows;
    for (const ULONG bill : {bills.approved, bills.rejected, bills.withdrawn})
    {
        const auto request = RequestOf(bill);
        const auto record = FindTransaction(bill);
        rows.push_back({Numbers().at(bill), request->reference,
                        request->state == ApprovalRequest::Approved   ? "approved"
                        : request->state == ApprovalRequest::Rejected ? "rejected"
                                                                      : "withdrawn",
                        record ? (record->pending ? "draft" : "final") : "deleted"});
    }
    Say(AnsiFromUtf8("René approves the first, Ana rejects the second, and the third is deleted and withdrawn:"));
    PrintTable({"Bill", "Request", "Service", "Company file"}, rows);
}

void ShowTrails(const Bills& bills)
{
    std::vector<Texts> rows;
    for (const ULONG bill : {bills.approved, bills.rejected, bills.withdrawn})
    {
        const ptree trail = JsonReply(BRIDGE(GetApprovalData)(static_cast<LONG>(bill)));
        for (const auto& [key, event] : trail.get_child("Events"))
        {
            std::string name;
            // Events name the user by id in text form, so the ids are compared as texts. An id
            // that matches no user leaves the name blank.
            for (const User& each : The<Users>().all)
                if (std::to_string(each.id) == Text(event, "UserId"))
                    name = each.name;
            // Both statuses must be decimal texts: stoi throws on a missing or malformed one, and
            // the scenario fails.
            rows.push_back({Numbers().at(bill), StatusWord(std::stoi(Text(event, "PreviousStatus"))),
                            StatusWord(std::stoi(Text(event, "NewStatus"))), name, Text(event, "Answer"),
                            Text(event, "Comments")});
        }
    }
    // Three bills were sent and two were decided, which makes five steps; the withdrawal is not
    // expected to add one.
    Require(rows.size() == 5, "a step for each send and decision");
    Say("The event trail:");
    PrintTable({"Bill", "From", "To", "By", "Service", "Comments"}, rows);
}

void PlayApprovals()
{
    // The order matters: the users must exist before anyone logs in, the workflow must be saved
    // before SaveBills has bills evaluated against it, and the decisions and trails need the bills
    // that SaveBills returns.
    AddApprovers();
    Require(BRIDGE(SaveWorkflowMetadata)(AnsiFromUtf8(kWorkflow).c_str()) == 1, "the workflow");
    std::vector<Texts> workflows;
    for (const WorkflowRow& workflow : Workflows())
        workflows.push_back({workflow.id, workflow.name, workflow.entityType, Money(workflow.threshold),
                             workflow.enabled ? "yes" : "no"});
    Say("A workflow is active for bills:");
    PrintTable({"Workflow", "Name", "For", "From", "Enabled"}, workflows);

    const Bills bills = SaveBills();
    ListApprovers();
    Decide(bills);
    ShowTrails(bills);
    // By now the three held-back bills are approved, rejected and withdrawn, so the count must be
    // back at 0.
    Require(BRIDGE(DoesWorkflowHasPendingApprovals)("W-BILLS") == 0, "no bill to wait any longer");
}

// Constructing this at program start registers the scenario under the name that the command line
// accepts.
const Scenario kApprovals("approvals", PlayApprovals);

} // namespace
