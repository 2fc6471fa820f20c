/*
 * Drives the tracker's window from the outside: the tests subscribe to its events, then play the
 * window's part by invoking the registered callbacks with CallBack. Loading starts the data
 * listener and may keep a loader alive, and the close command has to drop both, along with the
 * unbilled view. Other tests cover the values handed over at launch, the customer list, the
 * history and journal commands, and usage tracking. The listener is reached through static members
 * of MoneyBarDataMgr, so tests that may leave it on end it themselves.
 */
#include "src/trackers/loaders/TimeAndCostsDataLoader.h"
#include "src/trackers/moneybar/MoneyBarDataMgr.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/MoneyBar.h"
#include "standin/control/Tracking.h"
#include "standin/control/Transactions.h"
#include "standin/control/UnbilledCharges.h"
#include "tessara/trackers.h"
#include "tests/support/FaultSweep.h"
#include "tests/trackers/TrackerRows.h"

namespace {

using IncomeTrackerWindow = HostTest;

// The names of the host calls that register the callbacks. They serve twice: to check the order of
// registration, and to tell CallBack which callback to run.
constexpr const char* kLoad = "RegisterForMorvAllIncomeTransactionLoadCommand";
constexpr const char* kLoadCustomers = "RegisterForMorvAllCustomerLoadCommand";
constexpr const char* kClose = "RegisterForMorvMoneyBarCloseCommand";

// The first pattern is only the common beginning of the three registration names, so it picks up
// each of them. The model's events are hooked after the callbacks are in place.
TEST_F(IncomeTrackerWindow, SubscribingHandsOverTheThreeCallbacksAndHooksTheEvents)
{
    SubscribeToMorvMoneyBarRepositoryEvents();
    EXPECT_THAT(CallOrder({"RegisterForMorv", "MorvMoneyBarModelEventWrapper"}),
                ElementsAre(kLoad, kLoadCustomers, kClose, "MorvMoneyBarModelEventWrapper"));
}

// Filter, duration and mail flag are set ahead of time and used later. With nothing pending they
// go out as 0, -1 and 0, seen as the last three arguments of the first launch.
TEST_F(IncomeTrackerWindow, PendingValuesGoToTheNextLaunchOrApplyOnly)
{
    OpenCompany();
    LaunchMoneyBarForm(nullptr, 1, 2, 3, 4);
    EXPECT_THAT(LastCallTo("MoneyBarWindow::LaunchMoneyBarForm"),
                ElementsAre("<null>", "1", "2", "3", "4", "0", "-1", "0"));
    EXPECT_TRUE(The<MoneyBar>().running);

    SetDefaultFilterValue(3);
    SetDurationFilter(30);
    SetBatchEmailFlag(1);
    LaunchMoneyBarForm(nullptr, 1, 2, 3, 4);
    EXPECT_THAT(LastCallTo("MoneyBarWindow::LaunchMoneyBarForm"),
                ElementsAre("<null>", "1", "2", "3", "4", "3", "30", "1"));

    SetDefaultFilterValue(5);
    SetDurationFilter(30);
    SetBatchEmailFlag(1);
    // The first round passes on 5, 30 and 1 and uses them up, so the second round sends the
    // defaults 0, -1 and 0.
    for (int twice = 0; twice < 2; ++twice)
    {
        ApplyFilterOnMoneyBar();
        ApplyDateFilterOnMoneyBar();
        ApplyBatchEmailFlagOnMoneyBar();
    }
    EXPECT_THAT(CallsTo("MoneyBarWindow::ApplyFilterOnMoneyBar"), ElementsAre(Texts{"5"}, Texts{"0"}));
    EXPECT_THAT(CallsTo("MoneyBarWindow::ApplyDateFilterOnMoneyBar"), ElementsAre(Texts{"30"}, Texts{"-1"}));
    EXPECT_THAT(CallsTo("MoneyBarWindow::ApplyBatchEmailFlagOnMoneyBar"), ElementsAre(Texts{"1"}, Texts{"0"}));

    // The second argument needs more than 32 bits: 1 shifted by 40 is 1099511627776, and it has to
    // arrive uncut. The negative number must keep its sign.
    GetRectForIncomeTrackerWorkFlowView(-7, 1LL << 40);
    EXPECT_THAT(LastCallTo("MoneyBarWindow::GetFTURect"), ElementsAre("-7", "1099511627776"));
}

// The list must hold the customer and the job below it but not the vendor, and the listener must
// be off while the list is handed over.
TEST_F(IncomeTrackerWindow, TheCustomerListGoesWithEveryCustomerOnly)
{
    OpenCompany();
    const int ada = AddCustomer({.name = "Ada & <Co>", .firstName = "Ad\xE9le", .email = "ada@example.com"});
    AddCustomer({.name = "Roof", .parent = ada, .phone = "555-0100"});
    AddVendor({.name = "Acme"});
    SubscribeToMorvMoneyBarRepositoryEvents();
    MoneyBarDataMgr::InitDataChangeListener();
    std::vector<bool> listening;
    // Notes the listener's state at the very moment the window receives the data; after the
    // callback returns, it is already on again.
    OnCall("MoneyBarViewModel::SetAllCustomerData", [&](const Values&) {
        listening.push_back(MoneyBarDataMgr::IsListening());
        return Values{};
    });
    CallBack(kLoadCustomers);

    EXPECT_THAT(listening, ElementsAre(false));
    EXPECT_TRUE(MoneyBarDataMgr::IsListening());
    ASSERT_THAT(The<MoneyBar>().customerData, SizeIs(1));
    const std::string xml = The<MoneyBar>().customerData[0];
    EXPECT_THAT(xml, StartsWith("<AllCustomerData>"));
    EXPECT_THAT(ElementNamesOf(xml, L"AllCustomerName"),
                ElementsAre("MorvCustomerName", "MorvCustomerFullName", "MorvCustomerSalutation",
                            "MorvCustomerFirstName", "MorvCustomerMiName", "MorvCustomerLastName", "EmailId", "RecNum",
                            "ParentID", "SubLevel", "PhoneNumber"));
    // A job follows its parent, carries the parent's record number and is one level deeper. Its
    // full name joins the two with a colon, while a customer at the top has parent 0.
    const auto records = RowsOf(xml, L"AllCustomerName");
    ASSERT_THAT(records, SizeIs(2));
    EXPECT_EQ(records[0].at("MorvCustomerName"), "Ada & <Co>");
    EXPECT_EQ(records[0].at("MorvCustomerFirstName"), "Ad\xE9le");
    EXPECT_EQ(records[0].at("ParentID"), "0");
    EXPECT_EQ(records[1].at("MorvCustomerFullName"), "Ada & <Co>:Roof");
    EXPECT_EQ(records[1].at("ParentID"), std::to_string(ada));
    EXPECT_EQ(records[1].at("SubLevel"), "1");
    EXPECT_EQ(records[1].at("PhoneNumber"), "555-0100");
    // The listener belongs to no object in this test, so it would otherwise stay on after the test
    // ends.
    MoneyBarDataMgr::TerminateDataChangeListener();
}

// Other users may have changed the lists, so the refresh has to come before the customers are
// handed over, not merely at some point.
TEST_F(IncomeTrackerWindow, InMultiUserModeTheListsAreRefreshedFirst)
{
    OpenCompany();
    SetMultiUser();
    SubscribeToMorvMoneyBarRepositoryEvents();
    CallBack(kLoadCustomers);
    EXPECT_THAT(CallOrder({"EdListRefreshAllLists", "MoneyBarViewModel::SetAllCustomerData"}),
                ElementsAre("EdListRefreshAllLists", "MoneyBarViewModel::SetAllCustomerData"));
    // The test starts no listener itself; this ends one that the load may have left on.
    MoneyBarDataMgr::TerminateDataChangeListener();
}

TEST_F(IncomeTrackerWindow, ClosingDropsTheLoadersTheListenerAndTheUnbilledView)
{
    OpenCompany();
    const int customer = AddCustomer({.name = "Ada"});
    AddTransaction({.type = TViewType::Invoice, .date = {2024, 3, 1}, .name = customer});
    SubscribeToMorvMoneyBarRepositoryEvents();
    // A page of one keeps the query open, and the loader with it.
    EXPECT_TRUE(CallBack<bool>(kLoad, "All", true, 0, "", ""));
    // Nothing here has started the listener explicitly, so the load itself must have done so.
    EXPECT_TRUE(MoneyBarDataMgr::IsListening());
    CallBack(kClose);
    EXPECT_FALSE(MoneyBarDataMgr::IsListening());
    // With no holder left, closing still drops the listener and the unbilled view.
    MoneyBarDataMgr::InitDataChangeListener();
    // The loader is a temporary and gone at the end of this line, yet its view is still counted
    // below. Closing therefore has to release the view without help from a loader.
    TimeAndCostsDataLoader().FetchTransaction(1);
    ASSERT_EQ(The<UnbilledCharges>().views, 1);
    CallBack(kClose);
    EXPECT_FALSE(MoneyBarDataMgr::IsListening());
    EXPECT_EQ(The<UnbilledCharges>().views, 0);
    EXPECT_THAT(The<UnbilledCharges>().advised, IsEmpty());
}

// One command on one transaction, with the host calls and warning numbers it should cause. An
// empty list means that the command passes silently.
struct CommandCase
{
    const char* command;
    const char* typeName;
    bool found;   // the transaction exists
    bool history; // what the host's history answers
    bool multiUser;
    std::vector<std::string> calls; // of the host's history, journal and warnings, in order
    std::vector<int> warnings;
};

TEST_F(IncomeTrackerWindow, HistoryAndJournalOfOneTransaction)
{
    // A type without history or journal is turned away with 167 or 2908, and commands are matched
    // with regard to case. When the host finds no history, an invoice warns with 214 and a sales
    // receipt with 167. A missing transaction is silent for a single user but gives 1978 in
    // multi-user mode, even for an unknown command, so the lookup comes before the command is
    // judged.
    const CommandCase cases[] = {
        {"TransHistory", "Bill", true, true, false, {"MorvWarnMsgO"}, {167}},
        {"TransJournal", "Bill", true, true, false, {"MorvWarnMsgO"}, {2908}},
        {"Other", "Bill", true, true, false, {}, {}},
        {"TransHistory", "Invoice", true, true, false, {"DoTransHistory"}, {}},
        {"TransHistory", "Invoice", true, false, false, {"DoTransHistory", "MorvWarnMsgO"}, {214}},
        {"TransHistory", "Sales Receipt", true, false, false, {"DoTransHistory", "MorvWarnMsgO"}, {167}},
        {"TransJournal", "Invoice", true, true, false, {"TEditDoTransJournal"}, {}},
        {"transjournal", "Invoice", true, true, false, {}, {}},
        {"TransJournal", "Invoice", false, true, false, {}, {}},
        {"Other", "Invoice", false, true, true, {"MorvWarnMsgO"}, {1978}},
    };
    for (const CommandCase& item : cases)
    {
        OpenCompany();
        SetMultiUser(item.multiUser);
        // The cases share one test, so the transactions and links of the case before have to go
        // first.
        ClearTransactions();
        const ULONG invoice = AddTransaction({.type = TViewType::Invoice, .date = {2024, 3, 1}});
        const ULONG receipt = AddTransaction({.type = TViewType::SalesReceipt, .date = {2024, 3, 1}});
        // Something that paid it is its history.
        if (item.history)
            for (const ULONG sale : {invoice, receipt})
                LinkTransactions(sale, AddTransaction({.type = TViewType::Deposit, .date = {2024, 3, 2}}),
                                 TxnLinkType::Deposit);
        // The setup makes host calls too; from here on the journal holds only what the command
        // causes.
        ClearJournal();
        // A missing transaction gets 9999, "Invoice" gets the invoice, and other names, "Bill"
        // among them, get the receipt.
        const ULONG recNum = !item.found ? 9999 : std::string_view(item.typeName) == "Invoice" ? invoice : receipt;
        OnExecuteAppCommandMoneybarBar(item.command, item.typeName, static_cast<int>(recNum));

        const std::string what = std::string(item.command) + " " + item.typeName;
        EXPECT_THAT(CallOrder({"DoTransHistory", "TEditDoTransJournal", "MorvWarnMsgO"}), ElementsAreArray(item.calls))
            << what;
        std::vector<int> warnings;
        for (const Texts& call : CallsTo("MorvWarnMsgO"))
            warnings.push_back(std::stoi(call.at(1)));
        EXPECT_THAT(warnings, ElementsAreArray(item.warnings)) << what;
        // Where the host's history or journal was called first, its first argument must be the
        // record number. Cases without calls are skipped before the first element is read, and
        // warnings are left out because they were compared above.
        if (item.found && !item.calls.empty() && item.calls[0] != "MorvWarnMsgO")
        {
            EXPECT_EQ(CallsTo(item.calls[0]).at(0).at(0), std::to_string(recNum)) << what;
        }
    }
}

// The second report comes when there is no tracker and has to vanish without an error, so just the
// first one is counted.
TEST_F(IncomeTrackerWindow, TimeSpentIsOneUsageEvent)
{
    TrackTimeSpentOnIncomeTracker("TIME=12");
    The<Tracking>().hasTracker = false;
    TrackTimeSpentOnIncomeTracker("TIME=13");
    ASSERT_THAT(The<Tracking>().events, SizeIs(1));
    EXPECT_EQ(The<Tracking>().events[0].id, 198u);
    EXPECT_EQ(The<Tracking>().events[0].text, "TIME=12");
}

// Follows a session from subscribing to closing. Subscribing has to come first, since CallBack can
// run only what was registered. Record 1 is the invoice, the first transaction that the arrange
// step adds.
void UseTheWindow()
{
    SubscribeToMorvMoneyBarRepositoryEvents();
    LaunchMoneyBarForm(nullptr, 0, 0, 100, 100);
    CallBack(kLoadCustomers);
    CallBack<bool>(kLoad, "All", true, 1, "", "");
    OnExecuteAppCommandMoneybarBar("TransHistory", "Invoice", 1);
    CallBack(kClose);
}

// The act step may throw before it reaches its own close command. The tidy step is there so that a
// loader or listener left over from such a run does not reach the next one.
FAULT_SWEEP(IncomeTrackerWindow,
            {.name = "Use",
             .arrange =
                 [] {
                     OpenCompany();
                     const int customer = AddCustomer({.name = "Ada"});
                     AddTransaction({.type = TViewType::Invoice, .date = {2024, 3, 1}, .name = customer});
                     AddTransaction({.type = TViewType::SalesReceipt, .date = {2024, 3, 1}, .name = customer});
                 },
             .act = UseTheWindow,
             .tidy = EndIncomeTrackerWindow,
             .mayThrow = true});

} // namespace
