/*
 * Exercises the expense tracker's exports: launching and filtering the window, loading vendors and
 * pages of transactions, and the actions on a row such as print, duplicate, close, convert, email
 * and pay. Operations arrive as text through ExecuteExpenseTrackerOperation or its batch form and
 * lead to functions that the tests also call directly. Results are read from the test host: its
 * transactions, prints, commands, held locks, and journal of calls. Many tests go through the
 * refusals as well, checking that a refused action leaves records, commands and locks as they
 * were. Fault sweeps then run the main actions over one small company.
 */
#include "platform/host/SettingsLib/Permissions.h"
#include "platform/host/TxnModelLib/ViewRights.h"
#include "src/trackers/expense/ExpenseTrackerDataMgr.h"
#include "src/trackers/holders/MoneyBarDataLoader.h"
#include "standin/control/Bills.h"
#include "standin/control/CodePages.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/ExpenseTracker.h"
#include "standin/control/Forms.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "standin/control/Messages.h"
#include "standin/control/MoneyBar.h"
#include "standin/control/Preferences.h"
#include "standin/control/Printing.h"
#include "standin/control/Transactions.h"
#include "standin/control/Users.h"
#include "tessara/trackers.h"
#include "tests/support/FaultSweep.h"
#include "tests/trackers/TrackerRows.h"

#include <set>

namespace {

using enum TViewType;
using Change = ExpenseTracker::Change;

constexpr const char* kLoad = "RegisterForMorvAllExpenseTransactionLoadCommand";

// Gives each test an open company with one account and one vendor, the two things that Add puts on
// its transactions. The destructor releases the loaders and ends the listener, which belong to the
// tracker code and would otherwise carry over into the next test.
class ExpenseTrackerActions : public HostTest
{
protected:
    ExpenseTrackerActions()
    {
        OpenCompany();
        bank = AddAccount({.name = "Checking"});
        // This contact's name is "Zo\xEB & <Fils>", so the rows of this vendor also test XML
        // escaping and a letter outside ASCII.
        vendor = AddVendor(EscapedContact());
    }
    ~ExpenseTrackerActions() override
    {
        ReleaseTrackerLoaders(kExpenseTracker);
        ExpenseTrackerDataMgr::TerminateDataChangeListener();
    }

    // Transactions made here differ only in type and amount; date, vendor and account are shared.
    // The record is placed in the company without being announced as a change, unlike one that
    // goes through a save.
    ULONG Add(TViewType type, BalType amount = Sum(1000))
    {
        return AddTransaction({.type = type, .date = {2024, 3, 1}, .name = vendor, .account = bank, .amount = amount});
    }

    // Returns a reference to the host's own list, so a later call also sees the prints made since.
    static std::vector<PrintedForm>& Printed() { return The<Printing>().printed; }

    int bank = 0;
    int vendor = 0;
};

// A filter set in advance is used up by the next launch or apply. The first launch carries 4 and
// 30, the second falls back to 0 and -1, which stand for no filter having been set.
TEST_F(ExpenseTrackerActions, FiltersWaitForOneLaunchOrApply)
{
    SetDefaultFilterValueOnExpenseTracker(4);
    SetDurationFilterOnExpenseTracker(30);
    EXPECT_NE(LaunchExpenseTrackerForm(nullptr, 1, 2, 3, 4), nullptr);
    EXPECT_NE(LaunchExpenseTrackerForm(nullptr, 1, 2, 3, 4), nullptr);
    const auto launches = CallsTo("ExpenseTrackerWindow::LaunchMoneyBarForm");
    ASSERT_THAT(launches, SizeIs(2));
    EXPECT_THAT(launches[0], ElementsAre(testing::_, "1", "2", "3", "4", "4", "30"));
    EXPECT_THAT(launches[1], ElementsAre(testing::_, "1", "2", "3", "4", "0", "-1"));
    EXPECT_TRUE(The<ExpenseTracker>().running);

    SetDefaultFilterValueOnExpenseTracker(2);
    SetDurationFilterOnExpenseTracker(7);
    // Each apply uses up only its own value: the duration 7 is still there after the other filter
    // has been applied. The second round sends 0 and -1.
    ApplyFilterOnExpenseTracker();
    ApplyDateFilterOnExpenseTracker();
    ApplyFilterOnExpenseTracker();
    ApplyDateFilterOnExpenseTracker();
    EXPECT_THAT(CallsTo("ExpenseTrackerWindow::ApplyFilterOnExpenseTracker"), ElementsAre(Texts{"2"}, Texts{"0"}));
    EXPECT_THAT(CallsTo("ExpenseTrackerWindow::ApplyDateFilterOnExpenseTracker"), ElementsAre(Texts{"7"}, Texts{"-1"}));

    GetRectForExpenseTrackerWorkFlowView(5, -6);
    EXPECT_THAT(LastCallTo("ExpenseTrackerWindow::GetFTURect"), ElementsAre("5", "-6"));
    // Whether purchase orders are enabled follows the Inventory preference, read anew at each
    // call.
    EXPECT_FALSE(IsPurchaseOrderEnabled());
    SetPref("Inventory", short{1});
    EXPECT_TRUE(IsPurchaseOrderEnabled());
}

// The customer must stay out of the list, and the child vendor must follow its parent with a full
// name joined by a colon. Loading the vendors is also what turns on the change listener, before a
// page of transactions has been asked for.
TEST_F(ExpenseTrackerActions, TheWindowGetsItsVendorsAndStartsFollowingChanges)
{
    AddCustomer({.name = "Not a vendor"});
    const int child = AddVendor({.name = "Branch", .parent = vendor, .firstName = "Ana"});
    SubscribeToMorvExpenseTrackerRepositoryEvents();
    EXPECT_EQ(CallCount("MorvExpenseTrackerModelEventWrapper"), 1u);
    CallBack("RegisterForMorvAllVendorLoadCommand");
    ASSERT_THAT(The<MoneyBar>().vendorData, SizeIs(1));
    const std::string& xml = The<MoneyBar>().vendorData[0];
    EXPECT_THAT(xml, StartsWith("<AllVendorData>"));
    // The order of the elements is compared as well. Unlike the batch delete window's name list
    // there is no MorvNameType, as these are vendors throughout.
    EXPECT_THAT(ElementNamesOf(xml, L"AllName"),
                ElementsAre("MorvName", "MorvFullName", "MorvSalutation", "MorvFirstName", "MorvMiName", "MorvLastName",
                            "EmailId", "RecNum", "ParentID", "SubLevel", "PhoneNumber"));
    const auto vendors = RowsOf(xml, L"AllName");
    ASSERT_THAT(vendors, SizeIs(2));
    EXPECT_EQ(vendors[0].at("MorvName"), "Zo\xEB & <Fils>");
    EXPECT_EQ(vendors[1].at("RecNum"), std::to_string(child));
    EXPECT_EQ(vendors[1].at("ParentID"), std::to_string(vendor));
    EXPECT_EQ(vendors[1].at("MorvFullName"), "Zo\xEB & <Fils>:Branch");
    EXPECT_TRUE(ExpenseTrackerDataMgr::IsListening());
}

// The list goes to the window in the thread's code page.
TEST_F(ExpenseTrackerActions, TheVendorListIsConvertedInTheThreadsCodePage)
{
    // Code page 1251 is Cyrillic and has no e with diaeresis, so that letter turns into a question
    // mark while the escaped characters around it survive.
    The<CodePages>().thread = 1251;
    SubscribeToMorvExpenseTrackerRepositoryEvents();
    CallBack("RegisterForMorvAllVendorLoadCommand");
    ASSERT_THAT(The<MoneyBar>().vendorData, SizeIs(1));
    EXPECT_EQ(RowsOf(The<MoneyBar>().vendorData[0], L"AllName").at(0).at("MorvName"), "Zo? & <Fils>");
}

using ExpenseTrackerWindow = HostTest;

// Uses the bare host because the other fixture adds a vendor of its own. The root element must
// still arrive, once and without children.
TEST_F(ExpenseTrackerWindow, ACompanyWithoutVendorsStillGetsTheList)
{
    OpenCompany();
    AddCustomer({.name = "Ada"});
    SubscribeToMorvExpenseTrackerRepositoryEvents();
    CallBack("RegisterForMorvAllVendorLoadCommand");
    ASSERT_THAT(The<MoneyBar>().vendorData, SizeIs(1));
    EXPECT_THAT(RowsOf(The<MoneyBar>().vendorData[0], L"AllVendorData"), SizeIs(1));
    EXPECT_THAT(RowsOf(The<MoneyBar>().vendorData[0], L"AllName"), IsEmpty());
}

// Three kinds of transaction, 9 + 14 + 6 = 29 rows, are read with a page size of 4. The vector
// counts the rows delivered and the set the distinct ones; both being 29 means that nothing was
// lost or repeated.
TEST_F(ExpenseTrackerActions, PagingThroughTheWindowGivesEveryRowOnce)
{
    for (int index = 0; index < 9; ++index)
        Add(PurchaseOrder);
    for (int index = 0; index < 14; ++index)
        Add(Bill);
    for (int index = 0; index < 6; ++index)
        AddTransaction({.type = BillPaymentCheck, .date = {2024, 3, 2}, .name = vendor, .paid = true});
    SubscribeToMorvExpenseTrackerRepositoryEvents();
    std::vector<std::string> seen;
    bool more = true;
    int pages = 0;
    // The limit of 30 pages ends the loop if the callback keeps answering that there is more; the
    // check on the flag below then fails.
    for (; more && pages < 30; ++pages)
    {
        more = CallBack<bool>(kLoad, "All", true, 4, "", "");
        for (const XmlRow& row : RowsOf(The<MoneyBar>().expenseTrackerData.back(), L"MorvAllTxnData"))
            seen.push_back(row.at("MorvTransactionView") + " " + row.at("TransactionId"));
    }
    EXPECT_FALSE(more);
    EXPECT_GT(pages, 3);
    EXPECT_THAT(seen, SizeIs(29));
    EXPECT_THAT(std::set<std::string>(seen.begin(), seen.end()), SizeIs(29));

    CallBack("RegisterForMorvExpenseTrackerCloseCommand");
    EXPECT_THAT(LastCallTo("ExpenseTrackerWindow::SetRunStatus"), ElementsAre("false"));
}

// The message switches the load to taking purchase orders from the transaction list. They then
// come together and ahead of paging: the first page holds all three although the size asked for is
// 2, and later pages hold none.
TEST_F(ExpenseTrackerActions, OrdersFromTheTransactionListComeWithTheFirstPageOnly)
{
    AddMessage({.context = "LoadTransactionDataFromTxn", .value = "true"});
    for (int index = 0; index < 3; ++index)
        Add(PurchaseOrder);
    for (int index = 0; index < 8; ++index)
        Add(Bill);
    SubscribeToMorvExpenseTrackerRepositoryEvents();
    std::vector<int> orders;
    int bills = 0;
    for (bool more = true; more && orders.size() < 20;)
    {
        more = CallBack<bool>(kLoad, "All", true, 2, "", "");
        orders.push_back(0);
        // Both branches of the conditional are int lvalues, so the increment goes either to the
        // order count of the current page or to the total of bills.
        for (const XmlRow& row : RowsOf(The<MoneyBar>().expenseTrackerData.back(), L"MorvAllTxnData"))
            ++(row.at("MorvTransactionView") == "Purchase Order" ? orders.back() : bills);
    }
    EXPECT_EQ(bills, 8);
    // At least three pages are needed, or the check that later pages hold no orders would prove
    // little. The assertion also guards the index and the iterator below.
    ASSERT_THAT(orders, SizeIs(testing::Gt(2u)));
    EXPECT_EQ(orders[0], 3);
    EXPECT_THAT(std::vector<int>(orders.begin() + 1, orders.end()), testing::Each(0));
}

// Names are matched with case and spaces intact, and a null name is refused like an unknown one.
// The three print operations take different routes through the host, told apart by the recorded
// how. Record numbers are ULONG in the host but int in the exports, hence the casts.
TEST_F(ExpenseTrackerActions, OperationsAreFoundByTheirExactName)
{
    const ULONG order = Add(PurchaseOrder);
    const ULONG bill = Add(Bill);
    const ULONG receipt = Add(ItemReceipt);
    EXPECT_TRUE(ExecuteExpenseTrackerOperation(static_cast<int>(order), "PrintPO"));
    EXPECT_TRUE(ExecuteExpenseTrackerOperation(static_cast<int>(bill), "PrintBill"));
    EXPECT_TRUE(ExecuteExpenseTrackerOperation(static_cast<int>(receipt), "PrintItemReceipt"));
    EXPECT_FALSE(ExecuteExpenseTrackerOperation(static_cast<int>(bill), "printbill"));
    EXPECT_FALSE(ExecuteExpenseTrackerOperation(static_cast<int>(bill), "Print Bill"));
    EXPECT_FALSE(ExecuteExpenseTrackerOperation(static_cast<int>(bill), nullptr));
    ASSERT_THAT(Printed(), SizeIs(3));
    EXPECT_EQ(Printed()[0].how, "CFormStyle::Print");
    EXPECT_EQ(Printed()[1].how, "PrintBillUsingTrans");
    EXPECT_EQ(Printed()[2].how, "PrintBillforBillTrackerUsingTrans");
    EXPECT_EQ(Printed()[2].recNum, receipt);

    EXPECT_TRUE(ExecuteExpenseTrackerOperation(static_cast<int>(order), "MarkPOAsClosed"));
    EXPECT_TRUE(FindTransaction(order)->manuallyClosed);
    EXPECT_TRUE(ExecuteExpenseTrackerOperation(static_cast<int>(bill), "DuplicateTransaction"));
    // Three transactions were added and the duplicate makes four; closing the order changed a
    // record without adding one.
    EXPECT_THAT(AllTransactions(), SizeIs(4));
}

// Each refusal has its own cause: a bill passed off as an order, an order whose form style is 0, a
// number that does not exist, and a missing right to print.
TEST_F(ExpenseTrackerActions, PrintingNeedsTheRightAndAPurchaseOrderItsFormStyle)
{
    const ULONG bill = Add(Bill);
    const ULONG order = Add(PurchaseOrder);
    EXPECT_FALSE(PrintPO(static_cast<int>(bill)));
    ChangeTransaction(
        order, [](TransactionRecord& record) { record.formStyle = 0; }, PurchaseOrder);
    EXPECT_FALSE(PrintPO(static_cast<int>(order)));
    EXPECT_FALSE(PrintBill(9999));
    DenyFeature(TViewToFeature(Bill), UserAction::Print);
    EXPECT_FALSE(PrintBill(static_cast<int>(bill)));
    EXPECT_THAT(CallsTo("MorvWarnMsgO"), IsEmpty());
    // The same refused print is silent for a single user and gives a warning once the company is
    // in multi-user mode.
    SetMultiUser();
    EXPECT_FALSE(PrintBill(static_cast<int>(bill)));
    EXPECT_THAT(LastCallTo("MorvWarnMsgO"), Contains("1978"));
    EXPECT_THAT(Printed(), IsEmpty());
}

// False is the result even when the check was printed, so callers cannot tell success from failure
// by it. The preference is on for both operations; the save is made for "PrintCheck" and not for
// "PrintBill-Check".
TEST_F(ExpenseTrackerActions, ACheckPrintsAndIsSavedOnlyWhenAskedButTheAnswerIsAlwaysFalse)
{
    const ULONG check = Add(Check);
    SetPref("SaveTransBeforePrint", true);
    EXPECT_FALSE(ExecuteExpenseTrackerOperation(static_cast<int>(check), "PrintBill-Check"));
    EXPECT_EQ(CallCount("CTransaction::Save"), 0u);
    EXPECT_FALSE(ExecuteExpenseTrackerOperation(static_cast<int>(check), "PrintCheck"));
    EXPECT_EQ(CallCount("CTransaction::Save"), 1u);
    ASSERT_THAT(Printed(), SizeIs(2));
    EXPECT_EQ(Printed()[0].how, "PrintOneCheck");
    EXPECT_THAT(HeldLocks(), IsEmpty());

    // Another user printing on the account stops the print before the check is touched.
    LockAsOtherUser("printing on account " + std::to_string(bank), "Bob");
    EXPECT_FALSE(PrintCheck(static_cast<int>(check), true));
    EXPECT_THAT(Printed(), SizeIs(2));
    UnlockAsOtherUser("printing on account " + std::to_string(bank));
    Fail("PrintOneCheck");
    EXPECT_FALSE(PrintCheck(static_cast<int>(check), true));
    // Both attempts asked for a save, yet the count stays at 1: the first stopped at the lock, and
    // the second failed to print. A check that was not printed is not saved.
    EXPECT_EQ(CallCount("CTransaction::Save"), 1u);
}

// The check numbers are written through the target's own account, which the host may refuse to open for writing.
TEST_F(ExpenseTrackerActions, ACheckPrintsOnTheWritableAccountOfItsTarget)
{
    const ULONG check = Add(Check);
    const int writable = AddAccount({.name = "Checking, for writing"});
    // From here on the host hands out a different account for writing, which lets the test tell
    // the two locks apart: the write lock goes to that account, the feature lock to the one on the
    // check.
    Script("CTarget::GetWritableCAccnt", writable);
    PrintCheck(static_cast<int>(check), false);
    EXPECT_THAT(LastCallTo("CTarget::GetWritableCAccnt"), ElementsAre(std::to_string(check), testing::_));
    EXPECT_THAT(LastCallTo("WriteLockAccountForPrinting"), ElementsAre(std::to_string(writable), "true"));
    EXPECT_THAT(LastCallTo("FeatureLockAccountForPrinting"), ElementsAre(std::to_string(bank), "true"));
    EXPECT_THAT(Printed(), SizeIs(1));
    EXPECT_EQ(Printed()[0].formId, 0) << "no form is in front";

    // The check prints from the form in front.
    const FormState& form = OpenTransactionForm({.recNum = check, .type = Check, .id = 731});
    PrintCheck(static_cast<int>(check), false);
    ASSERT_THAT(Printed(), SizeIs(2));
    EXPECT_EQ(Printed()[1].formId, form.id);
    CloseTransactionForms();

    // With 0 the host refuses the writable account. The print stops before the write lock, so the
    // two locks counted below are those of the earlier prints.
    Script("CTarget::GetWritableCAccnt", 0);
    PrintCheck(static_cast<int>(check), false);
    EXPECT_THAT(Printed(), SizeIs(2));
    EXPECT_EQ(CallCount("WriteLockAccountForPrinting"), 2u);
    EXPECT_THAT(HeldLocks(), IsEmpty());
}

// A transaction that another user deleted still opens, as nothing; in multi-user mode each action says so. One that
// cannot be opened at all says nothing.
TEST_F(ExpenseTrackerActions, ATransactionDeletedElsewhereIsUnavailable)
{
    const ULONG order = Add(PurchaseOrder);
    const ULONG check = Add(Check);
    const ULONG bill = Add(Bill);
    for (const ULONG gone : {order, check, bill})
        DeleteTransaction(gone);
    // Runs the same six calls in single-user and then in multi-user mode. Only the second round
    // warns, three times: once for each deleted transaction and not at all for 9999.
    const auto actOnEach = [&] {
        EXPECT_FALSE(PrintPO(static_cast<int>(order)));
        EXPECT_FALSE(PrintCheck(static_cast<int>(check), true));
        EmailBTIndividualTransaction(static_cast<int>(bill));
        EXPECT_FALSE(PrintPO(9999));
        EXPECT_FALSE(PrintCheck(9999, true));
        EmailBTIndividualTransaction(9999);
    };
    actOnEach();
    EXPECT_THAT(CallsTo("MorvWarnMsgO"), IsEmpty());
    SetMultiUser();
    actOnEach();
    const auto warnings = CallsTo("MorvWarnMsgO");
    ASSERT_THAT(warnings, SizeIs(3));
    for (const Texts& warning : warnings)
        EXPECT_THAT(warning, Contains("1978"));
    EXPECT_THAT(Printed(), IsEmpty());
    EXPECT_THAT(CallsTo("CMailMessage::Send"), IsEmpty());
}

// A warning tells the host the place it comes from, the action's own: its file, line and function, journalled after the
// group, the message and the flag.
TEST_F(ExpenseTrackerActions, AWarningNamesTheActionThatGaveIt)
{
    using testing::EndsWith;
    const ULONG order = Add(PurchaseOrder);
    const ULONG bill = Add(Bill);
    DeleteTransaction(order);
    SetMultiUser();
    EXPECT_FALSE(PrintPO(static_cast<int>(order)));
    Script("CTransaction::WasModifiedElsewhere", true);
    EmailBTIndividualTransaction(static_cast<int>(bill));

    // Only the end of the path is compared, so the directory of the build does not matter. The
    // line merely has to differ from 0, which lets code move within the file, and HasSubstr leaves
    // room for what surrounds the signature.
    const auto here = EndsWith("src/trackers/expense/ExpenseTrackerActions.cpp");
    const auto warnings = CallsTo("MorvWarnMsgO");
    ASSERT_THAT(warnings, SizeIs(2));
    EXPECT_THAT(warnings[0], ElementsAre("0", "1978", "false", here, Not("0"), "PrintPO", HasSubstr("PrintPO(int)")));
    EXPECT_THAT(warnings[1], ElementsAre("0", "1979", "false", here, Not("0"), "EmailBTIndividualTransaction",
                                         HasSubstr("EmailBTIndividualTransaction(int)")));
}

TEST_F(ExpenseTrackerActions, ADuplicateIsANewTransactionAndAFailedOneSaysSo)
{
    // The window must count as running and the listener must be on for the copy to reach the
    // window as a row. The bill itself is added after that and still leaves no row change, so the
    // single one found below is the duplicate's.
    The<ExpenseTracker>().running = true;
    ExpenseTrackerDataMgr::InitDataChangeListener();
    const ULONG bill = Add(Bill, Sum(4250));
    EXPECT_TRUE(DuplicateTransaction(static_cast<int>(bill)));
    ASSERT_THAT(AllTransactions(), SizeIs(2));
    // The copy is taken to be the last entry of the map; the next check makes sure that it is not
    // the bill itself.
    const auto copy = std::prev(AllTransactions().end())->second;
    EXPECT_NE(copy->recNum, bill);
    EXPECT_EQ(copy->amount, Sum(4250));
    EXPECT_EQ(copy->name, vendor);
    ASSERT_THAT(The<ExpenseTracker>().rowChanges, SizeIs(1));
    EXPECT_EQ(The<ExpenseTracker>().rowChanges[0].change, Change::Added);

    Fail("CTransaction::Duplicate");
    EXPECT_FALSE(DuplicateTransaction(static_cast<int>(bill)));
    EXPECT_FALSE(DuplicateTransaction(9999));
    EXPECT_THAT(AllTransactions(), SizeIs(2));
}

// The order is closed only after a failing save, a missing right and another user's lock have each
// refused it. The single AfterSave at the end covers all of these attempts, so the refused ones
// never got that far.
TEST_F(ExpenseTrackerActions, ClosingAnOrderSavesItOnceAndGivesItsLockBackOnEveryPath)
{
    const ULONG order = Add(PurchaseOrder);
    Fail("CTransaction::Save");
    EXPECT_FALSE(MarkPOAsClosed(static_cast<int>(order)));
    // The earlier cause is lifted before the next one is set; otherwise the failing save could
    // hide the missing right.
    ClearFaults();
    DenyFeature(TViewToFeature(PurchaseOrder), UserAction::Modify);
    EXPECT_FALSE(MarkPOAsClosed(static_cast<int>(order)));
    EXPECT_FALSE(FindTransaction(order)->manuallyClosed);
    EXPECT_THAT(HeldLocks(), IsEmpty());

    // A fresh user has the right to modify again, so the next refusal comes from the lock alone.
    CurrentUser() = {};
    LockAsOtherUser(TransactionLock(order, PurchaseOrder), "Bob");
    EXPECT_FALSE(MarkPOAsClosed(static_cast<int>(order)));
    UnlockAsOtherUser(TransactionLock(order, PurchaseOrder));
    EXPECT_TRUE(MarkPOAsClosed(static_cast<int>(order)));
    EXPECT_TRUE(FindTransaction(order)->manuallyClosed);
    EXPECT_EQ(CallCount("CTransaction::AfterSave"), 1u);

    ClearJournal();
    // An order that is already closed counts as success and is left alone: no write lock is taken.
    EXPECT_TRUE(MarkPOAsClosed(static_cast<int>(order)));
    EXPECT_EQ(CallCount("CTransaction::AcquireWriteLock"), 0u);
    EXPECT_FALSE(MarkPOAsClosed(9999));
}

// The bill takes over vendor and lines, and its amount is that of the order, 5000 + 2500 = 7500.
// Afterwards the order is marked as received.
TEST_F(ExpenseTrackerActions, AnOrderBecomesABillOfItsOpenAmountAndIsReceived)
{
    const ULONG order = AddTransaction({.type = PurchaseOrder,
                                        .date = {2024, 3, 1},
                                        .name = vendor,
                                        .amount = Sum(7500),
                                        .memo = "Tiles",
                                        .lines = {{.amount = Sum(5000)}, {.amount = Sum(2500)}}});
    EXPECT_TRUE(ExecuteExpenseTrackerOperation(static_cast<int>(order), "ConvertPOToBill"));
    ASSERT_THAT(AllTransactions(), SizeIs(2));
    // The new bill gets the next free number, one above the order's, because nothing was added in
    // between.
    const auto bill = FindTransaction(order + 1, Bill);
    ASSERT_TRUE(bill);
    EXPECT_EQ(bill->amount, Sum(7500));
    EXPECT_EQ(bill->name, vendor);
    EXPECT_THAT(bill->lines, SizeIs(2));
    EXPECT_TRUE(FindTransaction(order)->received);
    EXPECT_THAT(CallsTo("EditTrans"), SizeIs(1));
    // The order's lines were added to the bill, which is then recalculated; an order without lines adds none.
    EXPECT_EQ(CallCount("CBill::Recalculate"), 1u);

    // A form that does not open gives false, and the bill is never entered.
    const ULONG other = Add(PurchaseOrder);
    Fail("EditTrans");
    EXPECT_FALSE(ConvertPurchaseOrderToBill(static_cast<int>(other)));
    EXPECT_FALSE(ConvertPurchaseOrderToBill(9999));
    // The three are the first order, its bill and the second order. That order has no lines, and
    // its form failed to open.
    EXPECT_THAT(AllTransactions(), SizeIs(3));
    EXPECT_EQ(CallCount("CBill::Recalculate"), 1u);
}

// In single-user mode the mail goes out and the bill is marked as emailed. In multi-user mode a
// change by another user gives 1979 and a deletion 1980, each without sending; a number that does
// not exist is passed over silently.
TEST_F(ExpenseTrackerActions, AnEmailGoesUnlessAnotherUserChangedTheTransaction)
{
    const ULONG bill = Add(Bill);
    EmailBTIndividualTransaction(static_cast<int>(bill));
    EXPECT_THAT(CallsTo("CMailMessage::Send"), SizeIs(1));
    EXPECT_NE(FindTransaction(bill)->emailed, 0u);

    SetMultiUser();
    Script("CTransaction::WasModifiedElsewhere", true);
    EmailBTIndividualTransaction(static_cast<int>(bill));
    // Switched off again so that the second warning can come only from the deletion.
    Script("CTransaction::WasModifiedElsewhere", false);
    Script("CTransaction::WasDeletedElsewhere", true);
    EmailBTIndividualTransaction(static_cast<int>(bill));
    EmailBTIndividualTransaction(9999);
    EXPECT_THAT(CallsTo("CMailMessage::Send"), SizeIs(1));
    const auto warnings = CallsTo("MorvWarnMsgO");
    ASSERT_THAT(warnings, SizeIs(2));
    EXPECT_THAT(warnings[0], Contains("1979"));
    EXPECT_THAT(warnings[1], Contains("1980"));
}

// The host is told to pay the bills named by a pay command, so one call can be followed from the
// operation through the command to the paid record and the updated row in the window.
TEST_F(ExpenseTrackerActions, PayingABillPointsTheCommandAtItsVendorAndAccountAndShowsInTheWindow)
{
    PayBillsWhenAsked();
    const ULONG bill = Add(Bill, Sum(3000));
    The<ExpenseTracker>().running = true;
    ExpenseTrackerDataMgr::InitDataChangeListener();

    EXPECT_TRUE(ExecuteExpenseTrackerOperation(static_cast<int>(bill), "Pay Bill"));
    ASSERT_THAT(CommandsRun(), SizeIs(1));
    const RanCommand& command = CommandsRun()[0];
    EXPECT_EQ(command.way, Run::InCurrentContext);
    EXPECT_EQ(command.name, "morvw:paybills");
    using Argument = std::pair<std::string, std::string>;
    // Two keys look alike but differ in meaning: RecordNumber carries the account and RecordNum
    // the bill.
    EXPECT_THAT(command.arguments,
                ElementsAre(Argument{"RecordNumber", std::to_string(bank)},
                            Argument{"VendorToGoTo", std::to_string(vendor)}, Argument{"ShowAllBills", "true"},
                            Argument{"FilterVendor", "true"}, Argument{"RecordNum", std::to_string(bill)}));

    EXPECT_TRUE(FindTransaction(bill)->paid);
    // Paying may report the bill more than once, so only the last update has to show it as paid.
    std::vector<XmlRow> updated;
    for (const auto& change : The<ExpenseTracker>().rowChanges)
        if (change.change == Change::Updated)
            updated.push_back(RowsOf(change.xml, L"MorvAllTxnData").at(0));
    ASSERT_THAT(updated, Not(IsEmpty()));
    EXPECT_EQ(updated.back().at("TransactionId"), std::to_string(bill));
    EXPECT_EQ(updated.back().at("Paid"), "true");

    // Neither an unknown number nor 0 leads to a command; the count stays at the one from above.
    EXPECT_FALSE(PayBill(9999));
    EXPECT_FALSE(PayBill(0));
    EXPECT_THAT(CommandsRun(), SizeIs(1));
}

// The unknown 999 is dropped and the rest keeps its order, giving "12,34,56," with a comma after
// the last number too. A batch names no account or vendor and turns the vendor filter off, whereas
// a single payment turns it on.
TEST_F(ExpenseTrackerActions, ASelectionIsPaidInItsOrderWithACommaAfterEachBill)
{
    for (const ULONG recNum : {12u, 34u, 56u})
        AddTransaction({.recNum = recNum, .type = Bill, .date = {2024, 3, 1}, .name = vendor, .amount = Sum(100)});
    int selection[] = {12, 999, 34, 56};
    EXPECT_TRUE(ExecuteExpenseTrackerBatchOperation(selection, 4, "Pay Bill"));
    ASSERT_THAT(CommandsRun(), SizeIs(1));
    const RanCommand& command = CommandsRun()[0];
    using Argument = std::pair<std::string, std::string>;
    EXPECT_THAT(command.arguments, ElementsAre(Argument{"ShowAllBills", "true"}, Argument{"FilterVendor", "false"},
                                               Argument{"SortBy", "0"}, Argument{"RecordNums", "12,34,56,"}));

    // With no known bill left there is nothing to pay and no command is run. A count of zero or
    // less, a null selection and an operation other than "Pay Bill" end the same way.
    int unknown[] = {998, 999};
    EXPECT_FALSE(ExecuteExpenseTrackerBatchOperation(unknown, 2, "Pay Bill"));
    EXPECT_FALSE(ExecuteExpenseTrackerBatchOperation(selection, 0, "Pay Bill"));
    EXPECT_FALSE(ExecuteExpenseTrackerBatchOperation(selection, -3, "Pay Bill"));
    EXPECT_FALSE(ExecuteExpenseTrackerBatchOperation(nullptr, 4, "Pay Bill"));
    EXPECT_FALSE(ExecuteExpenseTrackerBatchOperation(selection, 4, "PrintBill"));
    EXPECT_FALSE(PayBillBatch({}));
    EXPECT_THAT(CommandsRun(), SizeIs(1));

    // Paying starts only here. Had it been on for the first batch, which included 34, that bill
    // would already be paid and the check on it below would fail.
    PayBillsWhenAsked();
    EXPECT_TRUE(PayBillBatch({12, 56}));
    EXPECT_TRUE(FindTransaction(12)->paid);
    EXPECT_FALSE(FindTransaction(34)->paid);
    EXPECT_TRUE(FindTransaction(56)->paid);
}

// The receipt is turned into a bill under the same record number, not copied: looking it up as an
// item receipt finds nothing afterwards, and as a bill it has the old amount.
TEST_F(ExpenseTrackerActions, AReceiptBecomesItsBillUnderTheBillCommand)
{
    const ULONG receipt = Add(ItemReceipt, Sum(1800));
    EXPECT_TRUE(ExecuteExpenseTrackerOperation(static_cast<int>(receipt), "ReceiveBill"));
    EXPECT_FALSE(FindTransaction(receipt, ItemReceipt));
    const auto bill = FindTransaction(receipt, Bill);
    ASSERT_TRUE(bill);
    EXPECT_TRUE(bill->billReceived);
    EXPECT_EQ(bill->amount, Sum(1800));
    EXPECT_THAT(CommandTextsRun(), ElementsAre("morvw:bill"));
    EXPECT_THAT(CallsTo("EditPresetPurchase"), SizeIs(1));

    // Not an item receipt any more.
    EXPECT_FALSE(ReceiveBill(static_cast<int>(receipt)));
    EXPECT_THAT(CommandTextsRun(), SizeIs(1));
}

// The two failures come at different points, creating the bill and locking the receipt. In both
// cases no command is run and the record keeps its type and its flag.
TEST_F(ExpenseTrackerActions, AReceiptWhoseBillCannotBeMadeOrLockedStaysAsItWas)
{
    const ULONG receipt = Add(ItemReceipt);
    Fail("CBill::Create");
    EXPECT_FALSE(ReceiveBill(static_cast<int>(receipt)));
    ClearFaults();
    LockAsOtherUser(TransactionLock(receipt, ItemReceipt), "Bob");
    EXPECT_FALSE(ReceiveBill(static_cast<int>(receipt)));
    UnlockAsOtherUser(TransactionLock(receipt, ItemReceipt));
    EXPECT_THAT(CommandsRun(), IsEmpty());
    EXPECT_TRUE(FindTransaction(receipt, ItemReceipt));
    EXPECT_FALSE(FindTransaction(receipt, ItemReceipt)->billReceived);
}

// The order of these calls matters: the bill becomes 1, the order 2, the receipt 3 and the check
// 4, and the steps below use these numbers literally.
void ABillAnOrderAndAReceipt()
{
    OpenCompany();
    const int bank = AddAccount({.name = "Checking"});
    const int vendor = AddVendor({.name = "Ada"});
    AddTransaction({.type = Bill, .date = {2024, 3, 1}, .name = vendor, .account = bank, .amount = Sum(100)});
    AddTransaction({.type = PurchaseOrder, .date = {2024, 3, 1}, .name = vendor, .amount = Sum(200)});
    AddTransaction({.type = ItemReceipt, .date = {2024, 3, 1}, .name = vendor, .amount = Sum(300)});
    AddTransaction({.type = Check, .date = {2024, 3, 1}, .name = vendor, .account = bank, .amount = Sum(400)});
    PayBillsWhenAsked();
    SubscribeToMorvExpenseTrackerRepositoryEvents();
    // Marks the window as open without launching it, so that row changes have somewhere to go.
    The<ExpenseTracker>().running = true;
}

// What the window's close would leave behind, however the scenario ended.
void Tidy()
{
    ReleaseTrackerLoaders(kExpenseTracker);
    ExpenseTrackerDataMgr::TerminateDataChangeListener();
}

// Two pages of size 1 from four transactions make the second load go on with the loader that the
// first one left, before the close drops it.
void LoadAndClose()
{
    CallBack("RegisterForMorvAllVendorLoadCommand");
    CallBack<bool>(kLoad, "All", true, 1, "", "");
    CallBack<bool>(kLoad, "All", true, 1, "", "");
    CallBack("RegisterForMorvExpenseTrackerCloseCommand");
}

// Takes each kind of transaction through its own print function, the check with a request to save.
void PrintEach()
{
    PrintPO(2);
    PrintBill(1);
    PrintItemReceipt(3);
    PrintCheck(4, true);
}

void DuplicateCloseAndEmail()
{
    // Listening is turned on here because no page is loaded in this scenario, and without it the
    // changes would not be passed on to the window.
    ExpenseTrackerDataMgr::InitDataChangeListener();
    DuplicateTransaction(1);
    MarkPOAsClosed(2);
    EmailBTIndividualTransaction(1);
}

// The batch meets a bill that was just paid and, as number 2, a purchase order.
void PayOneAndTwo()
{
    ExpenseTrackerDataMgr::InitDataChangeListener();
    PayBill(1);
    PayBillBatch({1, 2});
}

} // namespace

// Tidy is given to the scenarios that load pages or start the listener; the others do neither.
// Loading alone is allowed to let an exception out, so the remaining actions have to deal with a
// failure themselves.
FAULT_SWEEP(ExpenseTrackerActions,
            {.name = "Load", .arrange = ABillAnOrderAndAReceipt, .act = LoadAndClose, .tidy = Tidy, .mayThrow = true},
            {.name = "Print", .arrange = ABillAnOrderAndAReceipt, .act = PrintEach},
            {.name = "Change", .arrange = ABillAnOrderAndAReceipt, .act = DuplicateCloseAndEmail, .tidy = Tidy},
            {.name = "Convert", .arrange = ABillAnOrderAndAReceipt, .act = [] { ConvertPurchaseOrderToBill(2); }},
            {.name = "Pay", .arrange = ABillAnOrderAndAReceipt, .act = PayOneAndTwo, .tidy = Tidy},
            {.name = "Receive", .arrange = ABillAnOrderAndAReceipt, .act = [] { ReceiveBill(3); }});
