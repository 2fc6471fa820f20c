#include "platform/host/AppServicesLib/SystemNotices.h"
#include "standin/control/Company.h"
#include "standin/control/Counters.h"
#include "standin/control/LeftNavPane.h"
#include "standin/control/Lists.h"
#include "standin/control/MessageLoop.h"
#include "standin/control/ReportFavorites.h"
#include "standin/control/Transactions.h"
#include "tessara/navigation.h"
#include "tests/support/FaultSweep.h"

using enum TViewType;

namespace {

constexpr DateType32 kToday(2024, 3, 15);

// Gives each test an open company with an empty journal and log, and direct access to the pane
// that the library writes to.
class LeftPaneTransactions : public HostTest
{
protected:
    LeftPaneTransactions()
    {
        OpenCompany();
        // Clearing comes after opening, so that call counts and log expectations cover only what
        // the test itself does.
        ClearJournal();
        ClearLog();
    }

    // A reference, not a copy: assigning an empty value through it resets the very pane that the
    // library fills.
    LeftNavPane& pane = The<LeftNavPane>();
};

TEST_F(LeftPaneTransactions, ADueLoadPushesTodayAndTheOpenRowsThatFallDue)
{
    // The inner call runs first and supplies the parent, so the row is expected to name the job as
    // parent, colon, job. The single byte E9 in the parent's name must arrive unchanged.
    const int job = AddCustomer({.name = "Roof", .parent = AddCustomer({.name = "Ren\xE9"}), .otherPhone = "555"});
    // No type is given, and the row is still expected as INVOICE, the record's default. Amounts
    // are in cents: 10000 must read 100.00 and 4000 must read 40.00.
    AddTransaction({.recNum = 7,
                    .date = {2024, 3, 1},
                    .dueDate = kToday,
                    .number = "A-1",
                    .name = job,
                    .amount = BalType::FromCents(10000),
                    .openBalance = BalType::FromCents(4000)});
    // Has neither date, number nor name. Those columns must come out empty, while the unset
    // amounts still read 0.00.
    AddTransaction({.recNum = 8, .type = Bill, .dueDate = kToday});
    // From here on each row must stay out for a reason of its own: no due date, paid, invoiced,
    // manually closed, inactive, and last a type that the due load leaves aside.
    AddTransaction({.type = Bill, .date = kToday});
    AddTransaction({.type = Invoice, .dueDate = kToday, .paid = true});
    AddTransaction({.type = SalesOrder, .dueDate = kToday, .invoiced = true});
    AddTransaction({.type = SalesOrder, .dueDate = kToday, .manuallyClosed = true});
    AddTransaction({.type = StatementCharge, .dueDate = kToday, .inactive = true});
    AddTransaction({.type = Estimate, .dueDate = kToday});

    LoadDueTxnData(-1);

    EXPECT_EQ(pane.today, "2024-03-15");
    EXPECT_THAT(pane.added.rows, ElementsAre(Texts{"INVOICE", "7", "A-1", "Ren\xE9:Roof", std::to_string(job), "100.00",
                                                   "40.00", "2024-03-01", "2024-03-15", "555", "Open", "", "", "", ""},
                                             Texts{"BILL", "8", "", "", "", "0.00", "0.00", "", "2024-03-15", "",
                                                   "Open", "", "", "", ""}));
    EXPECT_THAT(LoggedErrors(), IsEmpty());
    // No filter or sort of the list's own: ascending by the first column, read at once.
    EXPECT_THAT(LastCallTo("CreateTxList"), ElementsAre("false", "false", "0", "1", "false", "1", "false"));
}

TEST_F(LeftPaneTransactions, OnlyACountOfZeroOrMoreCarriesTheDueRangeOn)
{
    AddTransaction({.recNum = 1, .type = Bill, .dueDate = kToday});
    AddTransaction({.recNum = 2, .type = Bill, .dueDate = DateAdd(kToday, 5)});
    // The bills fall due today and five days on. Counts of -1 and 0 both stop at today, and 5
    // brings in the second bill, so the last day of the range is included.
    const std::pair<int, Texts> cases[] = {{-1, {"1"}}, {0, {"1"}}, {5, {"1", "2"}}};
    for (const auto& [days, ids] : cases)
    {
        // Empties the shared pane, so the ids compared below come from this load alone.
        pane = {};
        LoadDueTxnData(days);
        EXPECT_EQ(pane.added.Column(LeftNavPane::Id), ids) << days;
    }
}

TEST_F(LeftPaneTransactions, RightsNarrowTheDueTypesSilently)
{
    AddTransaction({.type = Bill, .dueDate = kToday});
    AddTransaction({.type = Invoice, .dueDate = kToday});
    PermitTransactionTypes({Invoice});
    LoadDueTxnData(0);
    EXPECT_THAT(pane.added.Column(LeftNavPane::Type), ElementsAre("INVOICE"));

    // None of the due types is left with this right alone, so the load must stop before it builds
    // a list.
    PermitTransactionTypes({Deposit});
    // The first load did create a list. Without this the count of zero below would fail on that
    // earlier call.
    ClearJournal();
    LoadDueTxnData(0);
    EXPECT_EQ(CallCount("CreateTxList"), 0u);

    // A rights check that fails has to count as no right at all: again no list is made, but this
    // time with complaints.
    Fail("PermittedTransactionTypes", Fault::Exception);
    LoadDueTxnData(0);
    EXPECT_EQ(CallCount("CreateTxList"), 0u);
    // The log was not cleared between the three loads, so these four equal lines are the total for
    // all of them.
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("LeftNavDataHelper: Unable to check user permissons for reading transactions\n",
                            "LeftNavDataHelper: Unable to check user permissons for reading transactions\n",
                            "LeftNavDataHelper: Unable to check user permissons for reading transactions\n",
                            "LeftNavDataHelper: Unable to check user permissons for reading transactions\n"));
}

TEST_F(LeftPaneTransactions, AFailedRowOrListIsLoggedAndTheRestGoesOn)
{
    for (const ULONG recNum : {1, 2, 3})
        AddTransaction({.recNum = recNum, .type = Bill, .dueDate = kToday});
    // The first row is refused while it is being built and so never reaches the pane. The fault
    // below lets one notification through, which is row 2, and row 3 is lost. Each loss is logged
    // under its own id.
    ScriptInTurn("LNPMorvTransaction::ObjectConstructed", {false, true});
    Fail("LeftNavPaneViewModel::NotifyTransactionAdded", Fault::Exception, 1);
    LoadDueTxnData(0);
    EXPECT_THAT(pane.added.Column(LeftNavPane::Id), ElementsAre("2"));

    // Faults stay in force until cleared, so each list failure is set up alone, once the one
    // before is gone.
    ClearFaults();
    Fail("GetTCrit");
    LoadDueTxnData(0);
    ClearFaults();
    Fail("CreateTxList");
    LoadDueTxnData(0);

    constexpr const char* kRefused = "LeftNavDataHelper: Unable to push due txn to Left Nav Bar - TxnType: BILL, ";
    // The first two lines belong to the refused rows, in row order. The other three come from the
    // two loads whose list could not be made or read.
    EXPECT_THAT(LoggedErrors(), ElementsAre(std::string(kRefused) + "TxnID: 1\n", std::string(kRefused) + "TxnID: 3\n",
                                            "LeftNavDataHelper: Unable to create Due txns txlists\n",
                                            "LeftNavDataHelper: Unable to read Due txns\n",
                                            "LeftNavDataHelper: Unable to read Due txns\n"));
    EXPECT_EQ(pane.today, "2024-03-15") << "the date does not depend on the list";
}

// Follows the listener through its whole life: absent at first, added once by loading, fed with
// each kind of change, and removed on closing.
TEST_F(LeftPaneTransactions, AfterADueLoadThePaneFollowsEveryChangeUntilTheCompanyCloses)
{
    // Listeners that live as long as the library hear the same notices.
    const std::size_t others = ListenerCount<CNotifyDataTransChanged>();
    SaveTransaction({.date = kToday});
    EXPECT_EQ(pane.added.count, 0u) << "nothing is followed before the first load";

    LoadDueTxnData(0);
    // A second load must not add a second listener, or each later change would be reported twice.
    // That is why the count below is one more than before, not two.
    LoadDueTxnData(0);
    EXPECT_EQ(ListenerCount<CNotifyDataTransChanged>(), others + 1);

    const int vendor = AddVendor({.name = "Mill"});
    const ULONG invoice = SaveTransaction({.date = kToday, .pending = true});
    // The comma joins both assignments into one change, so a single modified row is expected for
    // the invoice.
    ChangeTransaction(invoice, [](TransactionRecord& record) { record.pending = false, record.paid = true; });
    DeleteTransaction(invoice);
    // Paid is worded by type: this bill is expected as Closed, while the invoice, paid just before
    // its deletion, reads Paid.
    SaveTransaction({.type = Bill, .date = kToday, .name = vendor, .paid = true});
    SaveTransaction({.type = Paycheck, .date = kToday, .pending = true});
    SaveTransaction({.type = Check, .date = kToday});
    SaveTransaction({.type = Invoice});
    // An indirect change must reach the pane as a modification for the purchase order, and not at
    // all for the bill.
    for (const TViewType type : {PurchaseOrder, Bill})
        Send(CNotifyDataTransChanged{TransChangedNotifyMsg::ModifiedIndirectly, nullptr,
                                     AddTransaction({.type = type, .date = kToday}), type});

    // Five transactions were saved since the load, yet only three rows may arrive. The name column
    // holds the vendor's id for the bill and stays empty for the others.
    EXPECT_THAT(pane.added.Column(LeftNavPane::Status), ElementsAre("Pending", "Closed", "Open"));
    EXPECT_THAT(pane.added.Column(LeftNavPane::NameId), ElementsAre("", std::to_string(vendor), ""));
    EXPECT_THAT(pane.modified.Column(LeftNavPane::Type), ElementsAre("INVOICE", "PURCHASEORDER"));
    EXPECT_THAT(pane.deleted.Column(LeftNavPane::Status), ElementsAre("Paid"));

    OnCompanyFileClose();
    EXPECT_EQ(ListenerCount<CNotifyDataTransChanged>(), others);
    // Closing twice is allowed: there is no listener left to remove, but the pane's cleanup still
    // runs again, which makes two calls in all.
    OnCompanyFileClose();
    SaveTransaction({.date = kToday});
    EXPECT_EQ(pane.added.count, 3u);
    EXPECT_THAT(CallOrder({"LeftNavPaneViewModel::Cleanup"}), SizeIs(2));
}

TEST_F(LeftPaneTransactions, ChangedRowsCarryTheAccountsAndTheNamesOfAdjustments)
{
    const int bank = AddAccount({.name = "Bank"});
    const int savings = AddAccount({.name = "Savings"});
    // Used once or twice below. One line gives the item's own name, and two lines give a
    // collective text even though both name the same item; that text differs between the two
    // adjustment types.
    const TransactionLine tax{.payItem = AddPayItem({.name = "Tax"}), .amount = BalType::FromCents(100)};
    const std::tuple<TransactionRecord, LeftNavPane::Field, const char*> cases[] = {
        {{.type = Deposit, .account = bank}, LeftNavPane::Account, "Bank"},
        {{.type = Transfer, .account = bank, .lines = {{.account = savings}}}, LeftNavPane::OtherAccount, "Savings"},
        {{.type = LiabilityAdjustment, .lines = {tax, tax}}, LeftNavPane::Name, "Multiple Entries"},
        {{.type = YtdAdjustment, .lines = {tax}}, LeftNavPane::Name, "Tax"},
        {{.type = YtdAdjustment, .lines = {tax, tax}}, LeftNavPane::Name, "Multiple Adjustments"},
    };
    LoadDueTxnData(0);
    // The cases are const, so each is bound by value to get a copy whose date can still be set.
    for (auto [record, field, expected] : cases)
    {
        pane = {};
        record.date = kToday;
        SaveTransaction(record);
        EXPECT_THAT(pane.added.Column(field), ElementsAre(expected));
    }
}

TEST_F(LeftPaneTransactions, EachChangeHasItsOwnComplaint)
{
    LoadDueTxnData(0);
    const ULONG invoice = SaveTransaction({.recNum = 4, .date = kToday});
    // With no row to push, both the added and the modified notice must end in a complaint of their
    // own.
    Script("LNPMorvTransaction::ObjectConstructed", false);
    AnnounceTransaction(TransChangedNotifyMsg::Added, invoice);
    AnnounceTransaction(TransChangedNotifyMsg::Modified, invoice);
    // Rows can be built again, so the next complaints come from the pane's own notifications
    // failing.
    Script("LNPMorvTransaction::ObjectConstructed", true);
    Fail("LeftNavPaneViewModel::NotifyTransactionAdded", Fault::Exception);
    Fail("LeftNavPaneViewModel::NotifyTransactionDeleted", Fault::Exception);
    AnnounceTransaction(TransChangedNotifyMsg::Added, invoice);
    DeleteTransaction(invoice);
    // The fault on added rows is still in force, yet only the rights complaint follows. A failed
    // rights check must therefore end the handling before the pane is told.
    Fail("PermittedTransactionTypes", Fault::Foreign);
    SaveTransaction({.date = kToday});

    // One line for each notice, in the order sent. The two complaints about adding differ by the
    // space before the dash: without it the row could not be built, with it the pane failed.
    EXPECT_THAT(
        LoggedErrors(),
        ElementsAre(
            "LeftNavDataHelper: Error handling add notification to Left Nav Bar- TxnType: INVOICE, TxnID: 4\n",
            "LeftNavDataHelper: Error handling modify notification to Left Nav Bar - TxnType: INVOICE, TxnID: 4\n",
            "LeftNavDataHelper: Error handling add notification to Left Nav Bar - TxnType: INVOICE, TxnID: 4\n",
            "LeftNavDataHelper: Error handling delete notification to Left Nav Bar - TxnType: INVOICE, TxnID: 4\n",
            "LeftNavDataHelper: Unable to check user permissons for reading transactions\n"));
}

TEST_F(LeftPaneTransactions, FavouritesAreReplacedAndNullEntriesSkipped)
{
    auto& favorites = The<ReportFavorites>().favorites;
    // The empty entry sits between two reports, so the load has to step over it and go on rather
    // than stop there.
    favorites = {ReportFavorites::Report{"12", 0, "Sales"}, std::nullopt, ReportFavorites::Report{"PL", 1, "Profit"}};
    pane.favourites = {{"old", 1, "Gone"}};
    LoadFavoriteReportsData();
    EXPECT_THAT(pane.favourites,
                ElementsAre(LeftNavPane::Report{"12", 0, "Sales"}, LeftNavPane::Report{"PL", 1, "Profit"}));

    // A failed read must still replace what is shown: the two reports from the load above
    // disappear instead of staying on as stale entries.
    Fail("ReportFavoriteAndHistoryList::GetReportList");
    LoadFavoriteReportsData();
    EXPECT_THAT(pane.favourites, IsEmpty());
}

TEST_F(LeftPaneTransactions, OpenCloseAndTheAboutToCloseCallback)
{
    // Initialises the pane and leaves the library registered to hear when the data is about to
    // close; the dropped connection below shows that.
    OnCompanyFileOpen();
    EXPECT_TRUE(pane.initialized);

    DropConnection();
    EXPECT_EQ(CallCount("LeftNavPaneViewModel::DataAboutToCloseSystem"), 1u) << "registered when opening completed";

    CloseCompany();
    EXPECT_EQ(CallCount("LeftNavPaneViewModel::DataAboutToCloseSystem"), 2u);
    OpenCompany();
    // With the registered callbacks gone and no file manager, closing must still tell the pane, so
    // the notice cannot depend on the callback alone.
    The<CompanyState>().closeCallbacks.clear();
    The<CompanyState>().hasFileManager = false;
    CloseCompany();
    EXPECT_EQ(CallCount("LeftNavPaneViewModel::DataAboutToCloseSystem"), 3u) << "even without a file manager";

    // The file manager is back, so a full open and close can show that the callback registered on
    // opening is taken out again.
    The<CompanyState>().hasFileManager = true;
    OpenCompany();
    CloseCompany();
    EXPECT_THAT(The<CompanyState>().closeCallbacks, IsEmpty()) << "withdrawn when the file was about to close";
}

TEST_F(LeftPaneTransactions, CountersWaitForTheLoopAndTheLatestWins)
{
    // Both reminder updates are handled when messages are pumped, as the two log lines show. They
    // run in the order sent, so 5 is overwritten by 7.
    DelayUpdateReminder(5);
    DelayUpdateReminder(7);
    DelayUpdateUndepositedFundCount(3);
    EXPECT_FALSE(The<Counters>().reminders.has_value());

    PumpMessages();
    EXPECT_EQ(The<Counters>().reminders, 7);
    EXPECT_THAT(The<Counters>().homePage, ElementsAre(std::pair(10191, 3)));
    EXPECT_THAT(Logged(Util::kLogInformation), ElementsAre("Inside ProcessMsg of DelayedUpdateReminderCount",
                                                           "Inside ProcessMsg of DelayedUpdateReminderCount",
                                                           "Inside ProcessMsg of DelayedUpdateUndepositedFundCount"));
}

TEST_F(LeftPaneTransactions, CounterPreferencesGoToThePaneUnlessNull)
{
    FetchTxListReminderCount("<Reminders/>");
    FetchUndepositedFundCount("<UF count=\"2\"/>");
    // Null is stopped before the pane and logged as information, not as an error. Each pane
    // function is therefore expected to have been called just once.
    FetchTxListReminderCount(nullptr);
    FetchUndepositedFundCount(nullptr);
    EXPECT_THAT(CallsTo("LeftNavPaneViewModel::FetchTxListReminderCount"), ElementsAre(ElementsAre("<Reminders/>")));
    EXPECT_THAT(CallsTo("LeftNavPaneViewModel::FetchUndepositedFundCount"),
                ElementsAre(ElementsAre("<UF count=\"2\"/>")));
    EXPECT_THAT(Logged(Util::kLogInformation),
                ElementsAre("Unable to get the reminders count as xmlReminderPref is null",
                            "Unable to get the Undeposited Fund count as xmlUFCountPref is null"));
}

// Gives the sweep work on each path: a due bill with a named vendor, a transfer with one blank
// line, and one favourite report.
void OpenWithDueBills()
{
    OpenCompany();
    const int vendor = AddVendor({.name = "Mill", .phone = "555"});
    AddTransaction({.type = Bill, .dueDate = kToday, .name = vendor});
    AddTransaction({.type = Transfer, .date = kToday, .lines = {{}}});
    The<ReportFavorites>().favorites = {ReportFavorites::Report{"1", 0, "Sales"}};
}

// Follow does its due load while arranging, because the listener must be in place before the saved
// transfer can be noticed.
FAULT_SWEEP(LeftPaneTransactions,
            {.name = "Load",
             .arrange = OpenWithDueBills,
             .act =
                 [] {
                     LoadDueTxnData(0);
                     // Removes the listener that the load started, so it does not live on after
                     // this run.
                     OnCompanyFileClose();
                 },
             .mayThrow = true},
            {.name = "Favourites", .arrange = OpenWithDueBills, .act = LoadFavoriteReportsData, .mayThrow = true},
            {.name = "Follow",
             .arrange = [] { OpenWithDueBills(), LoadDueTxnData(0); },
             .act =
                 [] {
                     SaveTransaction({.type = Transfer, .date = kToday, .lines = {{}}});
                     OnCompanyFileClose();
                 },
             .mayThrow = true},
            {.name = "Counters",
             .arrange = OpenWithDueBills,
             .act =
                 [] {
                     DelayUpdateReminder(1);
                     DelayUpdateUndepositedFundCount(2);
                     // The updates only take effect in the message loop, so it has to run inside
                     // the act for their handling to be swept.
                     PumpMessages();
                 },
             .mayThrow = true});

} // namespace
