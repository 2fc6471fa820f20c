/*
 * Saves transactions as the host does and checks what the bridge asks of the approval service,
 * what it answers and what it records. The path depends on the row already present, the kind of
 * edit and the user: a new save is evaluated and perhaps sent, a change to a waiting one is only
 * resent, and an administrator's change to a draft or rejected one approves it. The tests then
 * read the recorded calls, the draft row, the trail and the log. The sweeps at the end share
 * g_company, which their arrange step fills before the act step reads it.
 */
#include "platform/host/SignoffEngine/ApprovalsDataLayerAdapter.h"
#include "standin/control/Approvals.h"
#include "standin/control/Locks.h"
#include "standin/control/Tracking.h"
#include "standin/control/Transactions.h"
#include "standin/control/Users.h"
#include "tessara/company_controls.h"
#include "tests/company_controls/approvals/ApprovalsCompany.h"
#include "tests/support/FaultSweep.h"

namespace {

class TriggerEvaluation : public HostTest
{
protected:
    // The company member is initialised before this body runs, so the company is already open when
    // the clerk logs in. Clearing the journal last keeps the calls of the setup out of the counts
    // that the tests check.
    TriggerEvaluation()
    {
        LogIn("Clerk");
        ClearJournal();
    }

    const ApprovalsCompany company = OpenApprovalsCompany();
};

// A row of the draft table as "status/approval id", or "none".
std::string DraftOf(ULONG txnId)
{
    // The statuses seen here are 0 for Draft, 2 for waiting, 3 for Approved and 4 for Rejected,
    // and an approval id of -1 means that none is known. So "2/4711" is a transaction waiting
    // under request 4711, and "0/-1" a draft without a request.
    const auto row = FindDraft(txnId);
    return row ? std::to_string(row->status) + "/" + std::to_string(row->approvalId) : "none";
}

// The id is looked up rather than written out, and FindUser must find the clerk, since its result
// is dereferenced unchecked.
std::string ClerkId()
{
    return std::to_string(FindUser("Clerk")->id);
}

TEST_F(TriggerEvaluation, TheTriggerOfABillAndOfAPurchaseOrder)
{
    EvaluateOnSave(company.bigBill, TViewType::Bill);
    // The whole text is compared, so the order of the keys and the closing line break count too.
    // The ledger holds -150000 cents, which is written as a positive "1500". The second argument
    // differs by type: "0" for this bill, "1" for the order below.
    EXPECT_EQ(LastCallTo("ApprovalWASInterop::WASEvaluateRulesCall"),
              (Texts{"{\"eventHeaders\":{\"workflow\":\"approval_MORVDT\",\"entityType\":\"Bill\",\"entityChangeType\":"
                     "\"created\"},\"entity\":{\"Bill\":{\"TotalAmt\":\"1500\",\"Id\":\"" +
                         std::to_string(company.bigBill) + "\",\"createdBy\":\"" + ClerkId() +
                         "\",\"creatorName\":\"Clerk\",\"CompanyName\":\"Caf\xE9 Lumi\xE8re\",\"DocNumber\":\"B-1001\","
                         "\"VendorRef\":{\"name\":\"Carrelage M\xFCller\",\"value\":\"" +
                         std::to_string(company.tiles) + "\"},\"VendorTypeRef\":{\"name\":\"Tiling\",\"value\":\"" +
                         std::to_string(company.trade) + "\"}}}}\n",
                     "0"}));

    EvaluateOnSave(company.order, TViewType::PurchaseOrder);
    const Texts order = LastCallTo("ApprovalWASInterop::WASEvaluateRulesCall");
    // The type is spelled in two ways in one text: in lower case in the header, with a capital as
    // the key of the entity.
    EXPECT_THAT(order[0], HasSubstr("\"entityType\":\"purchaseorder\""));
    EXPECT_THAT(order[0], HasSubstr("\"entity\":{\"Purchaseorder\":{\"TotalAmt\":\"2500\""));
    EXPECT_THAT(order[0], Not(HasSubstr("VendorTypeRef"))) << "the vendor has no type";
    EXPECT_EQ(order[1], "1");
    EXPECT_EQ(LastCallTo("ApprovalWASInterop::WASTriggerCall")[1], "1");

    // The engine lists the order among those of its type that wait, as the expense tracker asks.
    std::vector<DMTxnDraft::DBTxnDraft> waiting;
    ApprovalsDataLayerAdapter::GetTxnsApprovalStatus(TViewType::PurchaseOrder, waiting);
    // The bill saved above waits as well, yet it is not in this list, because the query is for
    // purchase orders.
    ASSERT_THAT(waiting, SizeIs(1));
    EXPECT_EQ(waiting[0].recNum, company.order);
    EXPECT_EQ(waiting[0].status, 2);
}

TEST_F(TriggerEvaluation, ABillOverItsThresholdIsSentForApprovalAndOneUnderItPasses)
{
    // The bill of 1500 reaches the 1000 of W-BILLS, so it is sent; the bill of 200 further down
    // does not.
    const Evaluation big = EvaluateOnSave(company.bigBill, TViewType::Bill);
    EXPECT_EQ(big.result, 0);
    EXPECT_TRUE(big.underApproval);
    const auto request = RequestOf(company.bigBill);
    ASSERT_TRUE(request);
    // The draft row must carry the id of the request that the service made, which ties the two
    // records together.
    EXPECT_EQ(DraftOf(company.bigBill), "2/" + std::to_string(request->id));
    const auto trail = TrailOf(company.bigBill);
    ASSERT_THAT(trail, SizeIs(1));
    EXPECT_EQ(trail[0].event, 1);
    EXPECT_EQ(trail[0].answer, "Awaiting approval under Bills from 1000");
    EXPECT_EQ(trail[0].comments, "TotalAmt reaches the threshold of Bills from 1000");
    EXPECT_EQ(trail[0].previous, -1) << "it had no record";
    EXPECT_EQ(trail[0].next, 2);
    EXPECT_THAT(UsageTexts(242), ElementsAre("Event=APPROVALS,UserAction=SENDAPPROVAL_TRIGGER_SUCCEEDED,AccessPoint="
                                             "BILL_FORM,PARAMS=areCommentsGiven = true;,SessionID=<session>"));

    const Evaluation small = EvaluateOnSave(company.smallBill, TViewType::Bill);
    EXPECT_EQ(small.result, 0);
    EXPECT_FALSE(small.underApproval);
    EXPECT_EQ(DraftOf(company.smallBill), "none");
    // The count covers both saves, so the one call is the big bill's and the small bill was
    // evaluated without being sent.
    EXPECT_EQ(CallCount("ApprovalWASInterop::WASTriggerCall"), 1u);
}

TEST_F(TriggerEvaluation, WithoutAnActiveWorkflowNothingIsAsked)
{
    // The workflow for orders stays enabled, so this also shows that the question is asked per
    // transaction type.
    ASSERT_EQ(SetWorkflowsEnablement(R"({"workflowId":"W-BILLS","enabled":"false"})"), 1);
    const Evaluation evaluation = EvaluateOnSave(company.bigBill, TViewType::Bill);
    EXPECT_EQ(evaluation.result, 0);
    EXPECT_FALSE(evaluation.underApproval);
    // The bridge stops before it even looks up the status of the bill.
    EXPECT_EQ(CallCount("ApprovalsDataLayerAdapter::GetTxnApprovalStatus"), 0u);
    EXPECT_EQ(DraftOf(company.bigBill), "none");

    // A question that fails counts as workflows being present: the rules are asked, and let the bill pass.
    Fail("Approvals::DoesTxnTypeHasActiveWorkflows");
    EXPECT_FALSE(EvaluateOnSave(company.bigBill, TViewType::Bill).underApproval);
    // One call over both saves means that the first save, with the workflow known to be off, asked
    // no rules.
    EXPECT_EQ(CallCount("ApprovalWASInterop::WASEvaluateRulesCall"), 1u);
}

// The rules' verdict, and the send's outcome, decide what the draft table keeps.
TEST_F(TriggerEvaluation, WhatTheServiceAnswersIsRecorded)
{
    // One row replaces the answer of one call and names the outcome: what the host gets back and
    // what the draft table holds afterwards.
    struct Case
    {
        const char* name;
        const char* call;
        Values answer; // empty: the call fails
        LONG result;
        bool underApproval;
        const char* draft;
    };
    // The flag is true in every row, so a bill is held back even when the service fails. A failed
    // evaluation is the one row that answers 1 instead of 0. Verdict 9 leaves no draft row at all,
    // while the other rows leave a draft without an approval id. The two send rows leave the rules
    // alone, so that the bill, being over its threshold, gets as far as the send.
    const Case cases[] = {
        {"evaluation failed", "ApprovalWASInterop::WASEvaluateRulesCall", {-1}, 1, true, "0/-1"},
        {"draft only", "ApprovalWASInterop::WASEvaluateRulesCall", {2}, 0, true, "0/-1"},
        {"unknown verdict", "ApprovalWASInterop::WASEvaluateRulesCall", {9}, 0, true, "none"},
        {"send refused", "ApprovalWASInterop::WASTriggerCall", {true, "APR-9", "no", 2}, 0, true, "0/-1"},
        {"send failed", "ApprovalWASInterop::WASTriggerCall", {}, 0, true, "0/-1"},
    };
    for (const Case& each : cases)
    {
        // An empty answer cannot be told from no answer by a handler, so such a row makes the call
        // itself fail.
        if (each.answer.empty())
            Fail(each.call);
        else
            OnCall(each.call, [&](const Values&) { return each.answer; });
        const Evaluation evaluation = EvaluateOnSave(company.bigBill, TViewType::Bill);
        EXPECT_EQ(evaluation.result, each.result) << each.name;
        EXPECT_EQ(evaluation.underApproval, each.underApproval) << each.name;
        EXPECT_EQ(DraftOf(company.bigBill), each.draft) << each.name;
        // The trail gets a row when a transaction is really sent, which happens in none of these
        // cases.
        EXPECT_THAT(TrailOf(company.bigBill), IsEmpty()) << each.name;
        ClearFaults();
        // The handler of this row must not answer in the next ones: the send rows need the rules
        // call to work normally again after three rows have replaced its answer.
        OnCall(each.call, [](const Values&) { return Values{}; });
        // Without this a row would start with the record of the one before, and "none" for the
        // unknown verdict would meet the "0/-1" left by "draft only".
        DropDraft(company.bigBill);
    }
    EXPECT_THAT(LoggedErrors(), Contains(HasSubstr("failed for txn:" + std::to_string(company.bigBill) +
                                                   ", saving it as DRAFT WASStatusCode:2")));
}

TEST_F(TriggerEvaluation, TheApprovalIdIsTheIdOfTheRequestThatTheServiceMade)
{
    // Fixing the next id makes the outcome predictable: request 4711 has the reference "APR-4711",
    // and the number without the prefix is what the draft row and the trail must show.
    The<TransactionApprovals>().nextRequestId = 4711;
    EvaluateOnSave(company.bigBill, TViewType::Bill);
    const auto request = FindRequest("APR-4711");
    ASSERT_TRUE(request);
    EXPECT_EQ(request->txnId, company.bigBill);
    EXPECT_EQ(DraftOf(company.bigBill), "2/4711");
    EXPECT_EQ(TrailOf(company.bigBill).at(0).approvalId, 4711);

    // A reference that the engine has no request of leaves the id unknown.
    Script("ApprovalWASInterop::WASTriggerCall", true, {"APR-9", "Awaiting approval", 1});
    EvaluateOnSave(company.order, TViewType::PurchaseOrder);
    // The send itself succeeded, so the order waits with status 2 although its id is unknown.
    EXPECT_EQ(DraftOf(company.order), "2/-1");
    EXPECT_EQ(TrailOf(company.order).at(0).approvalId, -1);
}

TEST_F(TriggerEvaluation, ARecordedTransactionKeepsItsOneRow)
{
    // The bill starts as approved under request 5. The clerk's change sends it again, so the row
    // goes from "3/5" to status 2 with the id of the new request, and the trail notes the 3 it
    // came from.
    ApprovalsDataLayerAdapter::AddTaskIntoDraftTable(company.bigBill, 5, 1, ApprovalsStatus::Approved, 1, 1);
    EvaluateOnSave(company.bigBill, TViewType::Bill, TEditTypeType::Change);
    EXPECT_EQ(DraftOf(company.bigBill), "2/" + std::to_string(RequestOf(company.bigBill)->id));
    EXPECT_THAT(Drafts(), SizeIs(1));
    EXPECT_EQ(TrailOf(company.bigBill).at(0).previous, 3);
}

TEST_F(TriggerEvaluation, AChangeToAPendingTransactionIsOnlyResent)
{
    EvaluateOnSave(company.bigBill, TViewType::Bill);
    // Without this the rules call and the send of the first save would show up in the call order
    // checked below.
    ClearJournal();
    const Evaluation changed = EvaluateOnSave(company.bigBill, TViewType::Bill, TEditTypeType::Change);
    EXPECT_EQ(changed.result, 0);
    EXPECT_TRUE(changed.underApproval);
    EXPECT_THAT(CallOrder({"ApprovalWASInterop::"}), ElementsAre("ApprovalWASInterop::EditTxn"));
    EXPECT_THAT(LastCallTo("ApprovalWASInterop::EditTxn")[0], HasSubstr("\"entityChangeType\":\"edited\""));
    EXPECT_THAT(TrailOf(company.bigBill), SizeIs(1)) << "no further row";

    // The same save as a new transaction is evaluated again; the service knows it already.
    EvaluateOnSave(company.bigBill, TViewType::Bill, TEditTypeType::New);
    // The journal was cleared after the first save and the change used EditTxn, so the one send
    // counted here belongs to this last save.
    EXPECT_EQ(CallCount("ApprovalWASInterop::WASTriggerCall"), 1u);
}

TEST_F(TriggerEvaluation, AnEditKindOtherThanNewOrChangeStopsAfterTheStatus)
{
    // The value 2 is cast because the test needs an edit kind that is neither New nor Change. The
    // transaction still counts as under approval, although neither the service nor the user's role
    // is asked.
    const Evaluation evaluation = EvaluateOnSave(company.bigBill, TViewType::Bill, static_cast<TEditTypeType>(2));
    EXPECT_EQ(evaluation.result, 0);
    EXPECT_TRUE(evaluation.underApproval);
    EXPECT_EQ(CallCount("ApprovalsDataLayerAdapter::GetTxnApprovalStatus"), 1u);
    EXPECT_THAT(CallOrder({"ApprovalWASInterop::", "CurrentUserIsAdminUser"}), IsEmpty());
}

// An administrator's change skips the rules and turns the row to status 3, keeping its approval
// id. The rejected case also writes a trail row, the draft case does not.
TEST_F(TriggerEvaluation, AnAdministratorsSaveApprovesADraftOrARejectedTransaction)
{
    LogIn("Admin");
    for (const ApprovalsStatus status : {ApprovalsStatus::Draft, ApprovalsStatus::Rejected})
    {
        // The bill is recorded anew in each pass, since the pass before has left it approved.
        ApprovalsDataLayerAdapter::AddTaskIntoDraftTable(company.bigBill, 8, 1, status, 1, 1);
        const Evaluation evaluation = EvaluateOnSave(company.bigBill, TViewType::Bill, TEditTypeType::Change);
        EXPECT_EQ(evaluation.result, 0);
        EXPECT_FALSE(evaluation.underApproval);
        EXPECT_EQ(DraftOf(company.bigBill), "3/8");
    }
    const auto trail = TrailOf(company.bigBill);
    ASSERT_THAT(trail, SizeIs(1)) << "only the rejected one has a trail row";
    EXPECT_EQ(trail[0].answer, "admin edit");
    EXPECT_EQ(trail[0].event, 10);
    EXPECT_EQ(trail[0].approvalId, 8);
    // The step goes from 4, rejected, to 3, approved.
    EXPECT_EQ(std::tie(trail[0].previous, trail[0].next), std::tuple(4, 3));
    EXPECT_EQ(CallCount("ApprovalWASInterop::WASEvaluateRulesCall"), 0u);
    EXPECT_EQ(CallCount("CTransaction::Save"), 0u) << "the host saves it";

    // Held by another user, nothing changes, and approval does not apply to the save all the same.
    ApprovalsDataLayerAdapter::AddTaskIntoDraftTable(company.bigBill, 8, 1, ApprovalsStatus::Draft, 1, 1);
    LockAsOtherUser(TransactionLock(company.bigBill, TViewType::Bill), "Clerk");
    EXPECT_FALSE(EvaluateOnSave(company.bigBill, TViewType::Bill, TEditTypeType::Change).underApproval);
    // The row keeps status 0 because the lock stops the approval, while the flag above is still
    // false.
    EXPECT_EQ(DraftOf(company.bigBill), "0/8");
    UnlockAsOtherUser(TransactionLock(company.bigBill, TViewType::Bill));
}

TEST_F(TriggerEvaluation, WithoutARecordAnAdministratorsSaveIsEvaluatedAndItsRowAdded)
{
    LogIn("Admin");
    // With the status unreadable the bridge goes on with -1. That is neither draft nor rejected,
    // so the administrator's shortcut does not apply and the bill is evaluated and sent like a
    // clerk's.
    Fail("ApprovalsDataLayerAdapter::GetTxnApprovalStatus");
    const Evaluation evaluation = EvaluateOnSave(company.bigBill, TViewType::Bill, TEditTypeType::Change);
    EXPECT_TRUE(evaluation.underApproval);
    // The row is added, not updated, because no earlier record was found.
    EXPECT_EQ(CallCount("ApprovalsDataLayerAdapter::UpdateTxnInDraftTable"), 0u);
    EXPECT_EQ(DraftOf(company.bigBill), "2/" + std::to_string(RequestOf(company.bigBill)->id));
    EXPECT_THAT(Logged(), Contains(HasSubstr("before sending for approval, current status=-1")));
}

TEST_F(TriggerEvaluation, AResentEditReportsTheServicesCode)
{
    // The bill has to be waiting first, so that the service has a request to edit.
    EvaluateOnSave(company.bigBill, TViewType::Bill);
    TargType target = TargetOf(company.bigBill, TViewType::Bill);
    EXPECT_EQ(EditTxn(&target, TViewType::Bill, TEditTypeType::Change), 1);

    // The answers of a scripted call are freed like those of any other.
    Script("ApprovalWASInterop::EditTxn", true, {"APR-1", "Updated", -3});
    EXPECT_EQ(EditTxn(&target, TViewType::Bill, TEditTypeType::Change), -3);
    // Called directly, EditTxn passes on the -3 of the service; a save through the bridge answers
    // the host 0 and leaves the failure to the log.
    EXPECT_EQ(EvaluateOnSave(company.bigBill, TViewType::Bill, TEditTypeType::Change).result, 0);
    EXPECT_THAT(LoggedErrors(), Contains(HasSubstr("Error in WASEvaluateTriggerCall, WAS call has been failed")));

    Fail("TriggerModel::SerializeToJSON");
    // When the trigger cannot be turned into text, the answer is 0 and the log names the error and
    // the transaction.
    EXPECT_EQ(EditTxn(&target, TViewType::Bill, TEditTypeType::Change), 0);
    EXPECT_THAT(LoggedErrors(), Contains(HasSubstr("Error while updating Txn Approval:-2147467259 TxnId:" +
                                                   std::to_string(company.bigBill))));
}

// The lambdas of the sweeps capture nothing, so the record numbers travel from arrange to act
// through this variable. Every arrange step overwrites it with those of the company it has just
// opened.
ApprovalsCompany g_company;

void SaveBigBill(TEditTypeType edit)
{
    EvaluateOnSave(g_company.bigBill, TViewType::Bill, edit);
}

// The three scenarios cover the three ways a save can take: evaluate and send, approve by an
// administrator, and resend a change.
FAULT_SWEEP(TriggerEvaluation,
            {.name = "SendForApproval",
             .arrange = [] { g_company = OpenApprovalsCompany(); },
             .act = [] { SaveBigBill(TEditTypeType::New); },
             .mayThrow = true},
            {.name = "AdministratorsSave",
             .arrange =
                 [] {
                     // The rejected row together with a change is what leads to the
                     // administrator's path.
                     g_company = OpenApprovalsCompany();
                     ApprovalsDataLayerAdapter::AddTaskIntoDraftTable(g_company.bigBill, 8, 1,
                                                                      ApprovalsStatus::Rejected, 1, 1);
                 },
             .act = [] { SaveBigBill(TEditTypeType::Change); },
             .mayThrow = true},
            {.name = "ResendEdit",
             .arrange =
                 [] {
                     // The first save belongs to the setup: it makes the bill wait, so that the
                     // change in act is resent and not evaluated.
                     g_company = OpenApprovalsCompany();
                     SaveBigBill(TEditTypeType::New);
                 },
             .act = [] { SaveBigBill(TEditTypeType::Change); },
             .mayThrow = true});

} // namespace
