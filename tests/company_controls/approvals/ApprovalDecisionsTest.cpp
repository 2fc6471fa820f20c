#include "platform/host/SignoffEngine/ApprovalsDataLayerAdapter.h"
#include "standin/control/Approvals.h"
#include "standin/control/InterCompany.h"
#include "standin/control/Locks.h"
#include "standin/control/Tracking.h"
#include "standin/control/Transactions.h"
#include "standin/control/Users.h"
#include "tessara/company_controls.h"
#include "tessara/foundation.h"
#include "tests/company_controls/approvals/ApprovalsCompany.h"
#include "tests/support/FaultSweep.h"

namespace {

// A bill that the host keeps back as a draft while it waits for approval.
ApprovalsCompany OpenWithPendingBill()
{
    const ApprovalsCompany company = OpenApprovalsCompany();
    ChangeTransaction(company.bigBill, [](TransactionRecord& bill) {
        bill.pending = true;
        bill.approvalsApplicable = true;
    });
    if (!EvaluateOnSave(company.bigBill, TViewType::Bill).underApproval)
        throw std::runtime_error("the bill was not sent for approval");
    LogIn("Approver");
    ClearJournal();
    The<Tracking>().events.clear();
    return company;
}

class ApprovalDecisions : public HostTest
{
protected:
    const ApprovalsCompany company = OpenWithPendingBill();
    const ULONG bill = company.bigBill;

    bool BillIsFinal() const
    {
        const auto record = FindTransaction(bill, TViewType::Bill);
        return !record->pending && !record->approvalsApplicable;
    }
};

TEST_F(ApprovalDecisions, AnApprovedBillIsRecordedMarkedFinalAndSaved)
{
    EXPECT_EQ(ApproveTxn(bill, TViewType::Bill, "Fine by me"), 1);
    EXPECT_EQ(FindDraft(bill)->status, 3);
    EXPECT_EQ(RequestOf(bill)->state, ApprovalRequest::Approved);
    const auto trail = TrailOf(bill);
    ASSERT_THAT(trail, SizeIs(2));
    EXPECT_EQ(trail[1].event, 3);
    EXPECT_EQ(trail[1].approvalId, RequestOf(bill)->id);
    EXPECT_EQ(trail[1].answer, "Approved by Approver");
    EXPECT_EQ(trail[1].comments, "Fine by me");
    EXPECT_EQ(trail[1].userId, FindUser("Approver")->id);
    EXPECT_EQ(std::tie(trail[1].previous, trail[1].next), std::tuple(2, 3));
    EXPECT_TRUE(BillIsFinal());
    EXPECT_EQ(CallCount("CTransaction::Save"), 1u);
    EXPECT_THAT(UsageTexts(242),
                ElementsAre("Event=APPROVALS,UserAction=APPROVALTXN_SUCCEEDED_FROM_TMPLUGIN,AccessPoint=TM_PLUGIN,"
                            "PARAMS=TxnType = BILL_FORM; areCommentsGiven = true;,SessionID=<session>"));
    EXPECT_THAT(LastCallTo("ApprovalWASInterop::ApproveTxn")[0],
                HasSubstr("\"entityChangeType\":\"approved\"},\"entity\":{\"Bill\":{\"approvedBy\""));
}

// An approval that the service did not make is never written into the company file, and the lock is given back.
TEST_F(ApprovalDecisions, AnApprovalTheServiceRefusedChangesNothing)
{
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"refused",
         [] {
             Script("ApprovalWASInterop::ApproveTxn", true, {"APR-1", "no", 2});
         }},
        {"unreachable", [] { Fail("ApprovalWASInterop::ApproveTxn"); }},
        {"not serialised", [] { Fail("TriggerModel::SerializeToJSON"); }},
    };
    for (const auto& [name, arrange] : cases)
    {
        arrange();
        ApproveTxn(bill, TViewType::Bill, nullptr);
        ClearFaults();
        OnCall("ApprovalWASInterop::ApproveTxn", [](const Values&) { return Values{}; });
        EXPECT_FALSE(BillIsFinal()) << name;
        EXPECT_EQ(CallCount("CTransaction::Save"), 0u) << name;
        EXPECT_EQ(FindDraft(bill)->status, 2) << name;
        EXPECT_THAT(TrailOf(bill), SizeIs(1)) << name;
        EXPECT_THAT(Audit(), IsEmpty()) << name;
    }
    EXPECT_THAT(UsageTexts(242), Contains(HasSubstr("UserAction=APPROVALTXN_ERROR_FROM_TMPLUGIN")));
    EXPECT_THAT(UsageTexts(242), Not(Contains(HasSubstr("SUCCEEDED"))));
    EXPECT_EQ(CallCount("ApprovalWASInterop::ApproveTxn"), 2u) << "not called without a trigger";
}

TEST_F(ApprovalDecisions, AFailedSaveIsReportedAfterTheRecordedApproval)
{
    Fail("CTransaction::Save");
    EXPECT_EQ(ApproveTxn(bill, TViewType::Bill, ""), 1);
    EXPECT_EQ(FindDraft(bill)->status, 3);
    EXPECT_THAT(UsageTexts(242), ElementsAre(HasSubstr("APPROVALTXN_SUCCEEDED"), HasSubstr("APPROVALTXN_ERROR")));
    EXPECT_THAT(UsageTexts(242)[0], HasSubstr("areCommentsGiven = false;"));
    EXPECT_THAT(LoggedErrors(), Contains(HasSubstr("Error while Approving Txn ErrorCode:0 TxnId:")));
}

// The partner's service takes an approved bill that has target entries; the approval leaves it as it is.
TEST_F(ApprovalDecisions, InAMultiEntityCompanyAnApprovedBillGoesToThePartner)
{
    The<InterCompany>().featureEnabled = true;
    AddTargetEntry({.txnId = static_cast<LONG>(bill), .txnType = 9, .partnerRealm = "9130", .amount = "1500.00"});
    EXPECT_EQ(ApproveTxn(bill, TViewType::Bill, nullptr), 1);
    EXPECT_EQ(FindDraft(bill)->status, 3);
    EXPECT_EQ(CallCount("MultiEntityInterop::SendTransactionToService"), 1u);
    EXPECT_FALSE(BillIsFinal());
    EXPECT_EQ(CallCount("CTransaction::Save"), 0u);
    EXPECT_THAT(UsageTexts(242), ElementsAre(HasSubstr("APPROVALTXN_SUCCEEDED")));

    // A send that fails is logged; the bill is still the partner service's to deal with.
    const ULONG second = AddTransaction(
        {.type = TViewType::Bill, .number = "B-2001", .name = company.tiles, .amount = BalType::FromCents(-300000)});
    EvaluateOnSave(second, TViewType::Bill);
    AddTargetEntry({.txnId = static_cast<LONG>(second), .txnType = 9, .partnerRealm = "9130", .amount = "3000.00"});
    Fail("MultiEntityInterop::SendTransactionToService", Fault::Exception);
    EXPECT_EQ(ApproveTxn(second, TViewType::Bill, nullptr), 1);
    EXPECT_THAT(LoggedErrors(), Contains(HasSubstr("MULTIENTITY_ERROR:not able to UpdateTransaction for txnid [" +
                                                   std::to_string(second) + "]")));
    EXPECT_EQ(CallCount("CTransaction::Save"), 0u);

    // Without target entries it is marked final as in any company.
    const ULONG other = company.order;
    EvaluateOnSave(other, TViewType::PurchaseOrder);
    EXPECT_EQ(ApproveTxn(other, TViewType::PurchaseOrder, nullptr), 1);
    EXPECT_FALSE(FindTransaction(other, TViewType::PurchaseOrder)->pending);
}

TEST_F(ApprovalDecisions, ARejectedBillIsRecordedAndNeverSaved)
{
    EXPECT_EQ(RejectTxn(bill, TViewType::Bill, "Too dear"), 1);
    EXPECT_EQ(FindDraft(bill)->status, 4);
    const auto trail = TrailOf(bill);
    ASSERT_THAT(trail, SizeIs(2));
    EXPECT_EQ(trail[1].event, 4);
    EXPECT_EQ(trail[1].answer, "Rejected by Approver");
    EXPECT_EQ(std::tie(trail[1].previous, trail[1].next), std::tuple(2, 4));
    EXPECT_EQ(CallCount("CTransaction::Save"), 0u);
    EXPECT_FALSE(BillIsFinal());

    // A second decision finds no open request: the service refuses it, and only a failed call is reported.
    EXPECT_EQ(RejectTxn(bill, TViewType::Bill, nullptr), 2);
    Fail("ApprovalWASInterop::RejectTxn");
    EXPECT_EQ(RejectTxn(bill, TViewType::Bill, nullptr), 0);
    EXPECT_THAT(UsageTexts(242), ElementsAre(HasSubstr("REJECTTXN_SUCCEEDED"), HasSubstr("REJECTTXN_ERROR")));
    EXPECT_THAT(TrailOf(bill), SizeIs(2));
}

TEST_F(ApprovalDecisions, ABillThatAnotherUserHoldsIsNotDecided)
{
    LockAsOtherUser(TransactionLock(bill, TViewType::Bill), "Clerk");
    EXPECT_EQ(ApproveTxn(bill, TViewType::Bill, "ok"), 0);
    EXPECT_EQ(RejectTxn(bill, TViewType::Bill, "no"), 0);
    UnlockAsOtherUser(TransactionLock(bill, TViewType::Bill));
    EXPECT_THAT(CallOrder({"ApprovalWASInterop::", "ApprovalsDataLayerAdapter::"}), IsEmpty());
    EXPECT_EQ(ApproveTxn(4242, TViewType::Bill, "ok"), 0) << "nor one that does not exist";
}

TEST_F(ApprovalDecisions, AWithdrawalCountsOnlyWhenTheServiceMadeIt)
{
    char* answer1 = nullptr;
    char* answer2 = nullptr;
    LONG statusCode = -7;
    EXPECT_EQ(DeleteApprovalTxn(bill, TViewType::Bill, answer1, answer2, statusCode), 1);
    EXPECT_EQ(statusCode, 1);
    EXPECT_EQ(std::string(answer1), "APR-" + std::to_string(RequestOf(bill)->id));
    EXPECT_EQ(std::string(answer2), "Withdrawn");
    DeleteString(answer1);
    DeleteString(answer2);
    EXPECT_EQ(RequestOf(bill)->state, ApprovalRequest::Withdrawn);
    EXPECT_EQ(FindDraft(bill)->status, 2) << "the engine's tables are not written here";

    // Nothing is left to withdraw: that counts as done.
    EXPECT_EQ(DeleteApprovalTxn(bill, TViewType::Bill, answer1, answer2, statusCode), 4);
    EXPECT_EQ(answer1, nullptr);
    Script("ApprovalWASInterop::DeleteApprovalTxn", true, {Value(), Value(), 2});
    EXPECT_EQ(DeleteApprovalTxn(bill, TViewType::Bill, answer1, answer2, statusCode), 2);
    EXPECT_THAT(UsageTexts(242), ElementsAre(HasSubstr("UserAction=DELETE_TXN_SUCCEEDED_FROM_TMPLUGIN"),
                                             HasSubstr("UserAction=DELETE_TXN_SUCCEEDED_FROM_TMPLUGIN"),
                                             HasSubstr("UserAction=DELETE_TXN_ERROR_FROM_TMPLUGIN")));
    EXPECT_THAT(UsageTexts(242)[0], HasSubstr("PARAMS=TxnType = BILL_FORM;,"));
    EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("Error while Deleting Txn ErrorCode:0 TxnId:")));
}

TEST_F(ApprovalDecisions, AnAutomaticRejectionIsBroughtIntoTheTables)
{
    AutoReject(bill);
    EXPECT_EQ(syncAutoRejectedData(bill, TViewType::Bill), 1);
    EXPECT_EQ(FindDraft(bill)->status, 4);
    const auto trail = TrailOf(bill);
    ASSERT_THAT(trail, SizeIs(2));
    EXPECT_EQ(trail[1].answer, "auto-rejected");
    EXPECT_EQ(trail[1].event, 6);
    EXPECT_EQ(trail[1].userId, 0);
    EXPECT_EQ(trail[1].approvalId, RequestOf(bill)->id);

    // Once it is no longer pending, the lock is taken and given back and nothing is written.
    EXPECT_EQ(syncAutoRejectedData(bill, TViewType::Bill), 1);
    EXPECT_THAT(TrailOf(bill), SizeIs(2));
    LockAsOtherUser(TransactionLock(company.order, TViewType::PurchaseOrder), "Clerk");
    EXPECT_EQ(syncAutoRejectedData(company.order, TViewType::PurchaseOrder), 1);
    UnlockAsOtherUser(TransactionLock(company.order, TViewType::PurchaseOrder));
}

TEST_F(ApprovalDecisions, TheFormWordOfAnotherTypeIsEmpty)
{
    const ULONG order = AddTransaction({.type = TViewType::SalesOrder, .number = "SO-1"});
    ApproveTxn(order, TViewType::SalesOrder, "x");
    EXPECT_THAT(UsageTexts(242), ElementsAre(HasSubstr("PARAMS=TxnType = ; areCommentsGiven = true;")));
}

TEST_F(ApprovalDecisions, TheSmallExports)
{
    TrackApprovalsRelatedActivities("OPENED", nullptr, "x");
    TrackApprovalsRelatedActivities(nullptr, "TAB", "x");
    TrackApprovalsRelatedActivities("OPENED", "TAB", nullptr);
    EXPECT_THAT(UsageTexts(242), ElementsAre("Event=APPROVALS,UserAction=OPENED,AccessPoint=TAB,SessionID=<session>"));

    // True when approvals do not apply, whatever the remote switch says.
    auto& approvals = The<TransactionApprovals>();
    for (const auto& [applicable, hidden, flag] :
         {std::tuple(false, false, true), {false, true, true}, {true, false, false}, {true, true, true}})
    {
        approvals.applicable = applicable;
        approvals.tabDisabledInDCE = hidden;
        EXPECT_EQ(IsApprovalApplicableFlag(), flag) << applicable << hidden;
    }

    EXPECT_EQ(IsSyncManagerDisabled() + ShowPendingApprovalNotification() + UpdateAutoApprovedTaskStatusInDB(), 3);
    EXPECT_EQ(StartApprovalsScheduler(), 1);
    Fail("ApprovalsSchedulerStopInterop::StopApprovalsScheduler", Fault::Exception);
    EXPECT_EQ(StopApprovalsScheduler(), 0);
    Fail("ApprovalsTaskReminderInterop::ShowApprovalsTaskReminder", Fault::Exception);
    ShowApprovalsTaskReminder("3 bills wait");
    EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("ApprovalsBridge: Error to stop scheduler."),
                                            HasSubstr("ApprovalsBridge: Error to show")));
}

ApprovalsCompany g_company;

FAULT_SWEEP(ApprovalDecisions,
            {.name = "Approve",
             .arrange = [] { g_company = OpenWithPendingBill(); },
             .act = [] { ApproveTxn(g_company.bigBill, TViewType::Bill, "ok"); },
             .mayThrow = true},
            {.name = "ApproveForPartner",
             .arrange =
                 [] {
                     g_company = OpenWithPendingBill();
                     The<InterCompany>().featureEnabled = true;
                     AddTargetEntry({.txnId = static_cast<LONG>(g_company.bigBill),
                                     .txnType = 9,
                                     .partnerRealm = "9130",
                                     .amount = "1500.00"});
                 },
             .act = [] { ApproveTxn(g_company.bigBill, TViewType::Bill, "ok"); },
             .mayThrow = true},
            {.name = "Reject",
             .arrange = [] { g_company = OpenWithPendingBill(); },
             .act = [] { RejectTxn(g_company.bigBill, TViewType::Bill, "no"); },
             .mayThrow = true},
            {.name = "Withdraw",
             .arrange = [] { g_company = OpenWithPendingBill(); },
             .act =
                 [] {
                     // The answers are the caller's as soon as the service has given them.
                     char* answer1 = nullptr;
                     char* answer2 = nullptr;
                     const auto free = [](char** text) { DeleteString(*text); };
                     const std::unique_ptr<char*, decltype(free)> first(&answer1, free);
                     const std::unique_ptr<char*, decltype(free)> second(&answer2, free);
                     LONG statusCode = 0;
                     DeleteApprovalTxn(g_company.bigBill, TViewType::Bill, answer1, answer2, statusCode);
                 },
             .mayThrow = true},
            {.name = "AutoReject",
             .arrange =
                 [] {
                     g_company = OpenWithPendingBill();
                     AutoReject(g_company.bigBill);
                 },
             .act = [] { syncAutoRejectedData(g_company.bigBill, TViewType::Bill); }});

} // namespace
