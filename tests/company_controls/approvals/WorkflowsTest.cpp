/*
 * Takes workflows through saving, editing, switching and deleting, and checks what the approvals
 * screens can query: pending approvals, the trail of a transaction and the list of approvers. The
 * workflow and trail tests use the company from OpenApprovalsCompany. The approver tests open a
 * company with a realm instead, because the list joins users, their roles and the personas that
 * the identity service returns. Calls that change something answer 1 when they succeed and 0 when
 * they are refused.
 */
#include "standin/control/Approvals.h"
#include "standin/control/Identity.h"
#include "standin/control/RealmUsers.h"
#include "standin/control/Users.h"
#include "tessara/company_controls.h"
#include "tests/company_controls/approvals/ApprovalsCompany.h"
#include "tests/support/FaultSweep.h"

namespace {

using Workflows = HostTest;

TEST_F(Workflows, WhatIsSavedIsChangedAndDeletedAgain)
{
    // Opened without workflows, so that the table holds just what this test saves and can be
    // checked for being empty at the end.
    OpenApprovalsCompany(false);
    const std::string first = WorkflowText("W-1", "Factures de Zo\xEB", "Bill", "500");
    EXPECT_EQ(SaveWorkflowMetadata(first.c_str()), 1);
    EXPECT_EQ(SaveWorkflowMetadata(first.c_str()), 0) << "the id is taken";
    EXPECT_EQ(SaveWorkflowMetadata("not a workflow"), 0);
    EXPECT_EQ(FindWorkflow("W-1")->name, "Factures de Zo\xEB");
    EXPECT_EQ(FindWorkflow("W-1")->metadata, first) << "passed through unchanged";
    EXPECT_THAT(Logged(), Contains(HasSubstr("Approvals SaveWorkflowMetadata metadataJSON:" + first)));

    const std::string edited = WorkflowText("W-1", "Factures de Zo\xEB", "Bill", "750");
    EXPECT_EQ(EditWorkflowMetadata(edited.c_str()), 1);
    EXPECT_EQ(FindWorkflow("W-1")->threshold, 750);
    // No workflow W-2 was saved, and editing does not create one.
    EXPECT_EQ(EditWorkflowMetadata(WorkflowText("W-2", "", "Bill", "1").c_str()), 0);
    EXPECT_EQ(SetWorkflowsEnablement(R"({"workflowId":"W-1","enabled":"false"})"), 1);
    EXPECT_FALSE(FindWorkflow("W-1")->enabled);
    EXPECT_EQ(FindWorkflow("W-1")->threshold, 750) << "only the switch changes";

    EXPECT_EQ(DeleteWorkflowMetadata("W-1"), 1);
    // The second delete finds nothing and answers 0, as does a null id.
    EXPECT_EQ(DeleteWorkflowMetadata("W-1"), 0);
    EXPECT_EQ(DeleteWorkflowMetadata(nullptr), 0);
    // The qualifier is needed: plain Workflows would name the fixture alias declared in this file.
    EXPECT_THAT(standin::Workflows(), IsEmpty());
    EXPECT_THAT(Logged(), Contains(HasSubstr("Approvals DeleteWorkflowMetadata workflowid:W-1")));
}

TEST_F(Workflows, AWorkflowHasPendingApprovalsWhileABillWaits)
{
    const ApprovalsCompany company = OpenApprovalsCompany();
    // An enabled workflow alone is not enough; a transaction has to be waiting under it.
    EXPECT_EQ(DoesWorkflowHasPendingApprovals("W-BILLS"), 0);
    EvaluateOnSave(company.bigBill, TViewType::Bill);
    EXPECT_EQ(DoesWorkflowHasPendingApprovals("W-BILLS"), 1);
    EXPECT_EQ(DoesWorkflowHasPendingApprovals("W-ORDERS"), 0);
    EXPECT_THAT(Logged(), Contains(HasSubstr("workflowid:W-BILLS hasPendingApprovals:True")));
    // Approving ends the wait, so the answer goes back to 0. The comment is null here, whereas the
    // rejection in the next test passes a text.
    ApproveTxn(company.bigBill, TViewType::Bill, nullptr);
    EXPECT_EQ(DoesWorkflowHasPendingApprovals("W-BILLS"), 0);
}

TEST_F(Workflows, TheTrailOfATransactionIsListed)
{
    const ApprovalsCompany company = OpenApprovalsCompany();
    EvaluateOnSave(company.bigBill, TViewType::Bill);
    RejectTxn(company.bigBill, TViewType::Bill, "Trop cher, Ren\xE9");
    const std::string id = std::to_string(RequestOf(company.bigBill)->id);
    // The two events form a chain: sending takes the bill from -1, no record, to 2, and the
    // rejection from 2 to 4. Both carry the same approval id, and the accented letter comes back
    // as the single byte it was given as.
    EXPECT_EQ(TakeLocal(GetApprovalData(static_cast<LONG>(company.bigBill))),
              "{\"TxnId\":\"" + std::to_string(company.bigBill) + "\",\"Events\":[{\"ApprovalId\":\"" + id +
                  "\",\"Event\":\"1\",\"UserId\":\"1\",\"Answer\":\"Awaiting approval under Bills from 1000\","
                  "\"Comments\":\"TotalAmt reaches the threshold of Bills from 1000\",\"PreviousStatus\":\"-1\","
                  "\"NewStatus\":\"2\",\"Note\":\"\"},{\"ApprovalId\":\"" +
                  id +
                  "\",\"Event\":\"4\",\"UserId\":\"1\",\"Answer\":\"Rejected by Admin\",\"Comments\":\"Trop cher, "
                  "Ren\xE9\",\"PreviousStatus\":\"2\",\"NewStatus\":\"4\",\"Note\":\"\"}]}\n");
    // A transaction without a trail is no error. Its empty list is written as "" and not as [], so
    // a reader has to accept both forms.
    EXPECT_EQ(TakeLocal(GetApprovalData(4242)), "{\"TxnId\":\"4242\",\"Events\":\"\"}\n");

    Fail("ApprovalsDataLayerAdapter::FetchApprovalTrailEvents");
    // A trail that cannot be read gives null, unlike an empty one, which still gives a text.
    EXPECT_EQ(GetApprovalData(static_cast<LONG>(company.bigBill)), nullptr);
    EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("Failure while fetching the ApprovalTrailEvents, errorcode:-")));
}

// Users of the company file; an approver has every access bit of area 20 in one of its roles.
class Approvers : public HostTest
{
protected:
    // Admin, René and Zoë qualify. René's first role falls short, but the second is enough. Bob
    // has an identity but only role 8, and Eve has the rights but neither a stored identity nor a
    // persona.
    Approvers()
    {
        OpenCompanyWithRealms("realm-1", "realm-1", "");
        SignIn("iam-1", "auth-1");
        // The key is a role and an area. Role 7 has all six bits, 0x3F, in area 20. Role 8 has
        // 0x1F there and so lacks the bit 0x20; its full mask in area 21 does not make up for
        // that.
        auto& masks = The<RoleEntitlements>().accessMasks;
        masks[{7, 20}] = 0x3F;
        masks[{8, 20}] = 0x1F;
        masks[{9, 20}] = 0xFF;
        masks[{8, 21}] = 0x3F;
        User& admin = CurrentUser();
        admin.roleIds = {7};
        admin.preferences["ORBIX_USER_AUTHID"] = {"auth-admin"};
        AddUser({.name = "Ren\xE9", .roleIds = {8, 7}, .preferences = {{"USER_PERSONA", {"P-1"}}}});
        // Her persona is not of type "USER" and names another identity, so the list must show the
        // stored "auth-zoe" and not "auth-other".
        AddUser({.name = "Zo\xEB",
                 .roleIds = {7, 9},
                 .preferences = {{"USER_PERSONA", {"P-2"}}, {"ORBIX_USER_AUTHID", {"auth-zoe"}}}});
        AddUser({.name = "Bob", .roleIds = {8}, .preferences = {{"ORBIX_USER_AUTHID", {"auth-bob"}}}});
        AddUser({.name = "Eve", .roleIds = {7}});
        SetPersonas(R"({"persona":[{"personaId":"P-1","userId":"auth-ren\u00e9","personaType":"USER"},)"
                    R"({"personaId":"P-2","userId":"auth-other","personaType":"ACCOUNTANT"}]})");
    }

    // Static, so that the lambdas of the case table can call it without capturing the test.
    static void SetPersonas(const std::string& text) { The<Identity>().realms["realm-1"].personas = text; }
};

TEST_F(Approvers, AreTheUsersWithAnIdentityAndFullRightsInApprovals)
{
    EXPECT_EQ(TakeLocal(GetApproversList()),
              "{\"UserList\":[{\"UserID\":\"1\",\"UserName\":\"Admin\",\"AuthID\":\"auth-admin\"},"
              "{\"UserID\":\"2\",\"UserName\":\"Ren\xE9\",\"AuthID\":\"auth-ren\xE9\"},"
              "{\"UserID\":\"3\",\"UserName\":\"Zo\xEB\",\"AuthID\":\"auth-zoe\"}]}\n");
    EXPECT_THAT(Logged(), Contains(HasSubstr("Approvals Adding user:Zo\xEB id:3 to approversList")));
}

// Without a persona of type "USER" nobody approves, not even the administrator.
TEST_F(Approvers, NeedPersonasThatCanBeRead)
{
    // The first two cases log no error: a list without a "USER" persona is readable, and a failed
    // call returns no text to read. The other three give a text that cannot be used.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"no user persona", [] { SetPersonas(R"({"persona":[{"personaId":"P-2","userId":"x","personaType":"A"}]})"); }},
        {"service fails", [] { Fail("KivraHelper::GetPersonasOfRealm"); }},
        {"not JSON", [] { SetPersonas("<personas/>"); }},
        {"a key missing", [] { SetPersonas(R"({"persona":[{"personaId":"P-1","personaType":"USER"}]})"); }},
        {"no list", [] { SetPersonas(R"({"people":[]})"); }},
    };
    for (const auto& [name, arrange] : cases)
    {
        arrange();
        EXPECT_EQ(TakeLocal(GetApproversList()), "{\"UserList\":\"\"}\n") << name;
        // This lifts the failure set by "service fails", so that the later cases reach the texts
        // they set.
        ClearFaults();
    }
    EXPECT_THAT(LoggedErrors(), SizeIs(3)) << "the texts that could not be read";
}

// The list scenario does not set mayThrow, while the one for metadata does.
FAULT_SWEEP(Workflows,
            {.name = "ApproversList",
             .arrange =
                 [] {
                     OpenCompanyWithRealms("realm-1", "realm-1", "");
                     SignIn("iam-1", "auth-1");
                     // One role with the full mask and one "USER" persona are the least that puts
                     // an added user on the list, so the act step runs through the whole join.
                     The<RoleEntitlements>().accessMasks[{7, 20}] = 0x3F;
                     AddUser({.name = "Ren\xE9", .roleIds = {7}, .preferences = {{"USER_PERSONA", {"P-1"}}}});
                     The<Identity>().realms["realm-1"].personas =
                         R"({"persona":[{"personaId":"P-1","userId":"auth-1","personaType":"USER"}]})";
                 },
             .act = [] { TakeLocal(GetApproversList()); }},
            {.name = "Metadata",
             .arrange = [] { OpenApprovalsCompany(false); },
             .act =
                 [] {
                     // One text serves for saving, editing and switching, since it holds the id,
                     // the threshold and the enabled flag. The delete comes last because the steps
                     // before it need the workflow to exist.
                     const std::string workflow = WorkflowText("W-1", "Bills", "Bill", "1");
                     SaveWorkflowMetadata(workflow.c_str());
                     EditWorkflowMetadata(workflow.c_str());
                     SetWorkflowsEnablement(workflow.c_str());
                     DoesWorkflowHasPendingApprovals("W-1");
                     TakeLocal(GetApprovalData(1));
                     DeleteWorkflowMetadata("W-1");
                 },
             .mayThrow = true});

} // namespace
