/*
 * Exercises the exported functions of the batch delete transactions window against a test host
 * that journals the calls it receives. A data test opens a company, adds names and transactions,
 * subscribes so that the host holds the callbacks, then drives them by name through CallBack and
 * reads what reached the window. Subscribing has to come before the first CallBack. The change
 * listeners belong to the data managers and not to a test, so the tests that leave one on end it
 * before they return. A complete session is also handed to a fault sweep.
 */
#include "src/trackers/batchdelete/BatchDeleteTransactionDataMgr.h"
#include "src/trackers/holders/MoneyBarDataLoader.h"
#include "src/trackers/moneybar/MoneyBarDataMgr.h"
#include "standin/control/BatchDelete.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Lists.h"
#include "standin/control/Transactions.h"
#include "tessara/trackers.h"
#include "tests/support/FaultSweep.h"
#include "tests/trackers/TrackerRows.h"

#include <set>

namespace {

using BatchDeleteWindow = HostTest;

constexpr const char* kLoad = "RegisterForMorvAllTransactionLoadCommand";
constexpr const char* kClose = "RegisterForMorvBatchDeleteTransactionCloseCommand";
constexpr const char* kLoadNames = "RegisterForMorvBDTAllEntityLoadCommand";

// There is no guard against a second subscription: two calls journal the same four entries twice,
// in the same order. The filter text RegisterForMorv picks up the three registrations together, so
// an additional one would break the expected sequence.
TEST_F(BatchDeleteWindow, SubscribingHandsOverTheThreeCallbacksAndHooksTheEventsEachTime)
{
    SubscribeToMorvBatchDeleteTransactionRepositoryEvents();
    SubscribeToMorvBatchDeleteTransactionRepositoryEvents();
    const Texts once = {kLoad, kClose, kLoadNames, "MorvBatchDeleteTransactionModelEventWrapper"};
    Texts twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_THAT(CallOrder({"RegisterForMorv", "MorvBatchDeleteTransactionModelEventWrapper"}), ElementsAreArray(twice));
}

TEST_F(BatchDeleteWindow, TheLaunchFollowsTheDataIni)
{
    // The journal is cleared first, so the two counts belong to this launch alone.
    const auto launch = [] {
        ClearJournal();
        EXPECT_NE(LaunchBatchDeleteTransactionForm(nullptr, 1, 2, 3, 4), nullptr);
        return std::pair(CallCount("BatchDeleteTransactionWindow::SetEnableBillsOnUI"),
                         CallCount("BatchDeleteTransactionWindow::SetShowRightClickSelect"));
    };
    // A setter is called only when the ini departs from its default. With nothing set neither is
    // called; "0" for the bills and "1" for the right click call one each; "1" and "yes" are back
    // to no calls, so "yes" does not count as switched on.
    EXPECT_EQ(launch(), std::pair(std::size_t{0}, std::size_t{0}));
    EXPECT_THAT(LastCallTo("BatchDeleteTransactionWindow::LaunchBatchDeleteTxnForm"),
                ElementsAre("<null>", "1", "2", "3", "4"));
    EXPECT_TRUE(The<BatchDeleteTransactions>().running);
    SetIniValue("BDT", "EnableBillsOnUI", "0");
    SetIniValue("BDT", "ShowRightClickSelect", "1");
    EXPECT_EQ(launch(), std::pair(std::size_t{1}, std::size_t{1}));
    SetIniValue("BDT", "EnableBillsOnUI", "1");
    SetIniValue("BDT", "ShowRightClickSelect", "yes");
    EXPECT_EQ(launch(), std::pair(std::size_t{0}, std::size_t{0}));
}

// Both launchers turn a failed window into a null result plus an error in the log, each with its
// own text.
TEST_F(BatchDeleteWindow, AWindowThatCannotBeMadeIsLoggedAndGivesNull)
{
    Fail("BatchDeleteTransactionWindow::LaunchBatchDeleteTxnForm");
    Fail("BatchDeleteTransactionWindow::LaunchBatchDeleteSummaryWindow");
    EXPECT_EQ(LaunchBatchDeleteTransactionForm(nullptr, 1, 2, 3, 4), nullptr);
    EXPECT_EQ(LaunchBatchDeleteSummaryForm(nullptr, 1, 2, 3, 4, "Done"), nullptr);
    EXPECT_THAT(LoggedErrors(), Contains(HasSubstr("Batch Delete Transactions: Failed to launch BDT window")));
    EXPECT_THAT(LoggedErrors(),
                Contains(HasSubstr("Batch Delete Transactions: Failed to launch final summary window")));
}

TEST_F(BatchDeleteWindow, TheSummaryGetsItsTextAndAnEmptyOneIsNeverNull)
{
    EXPECT_NE(LaunchBatchDeleteSummaryForm(nullptr, 5, 6, 7, 8, "12 deleted & 3 <voided>"), nullptr);
    EXPECT_THAT(LastCallTo("BatchDeleteTransactionWindow::LaunchBatchDeleteSummaryWindow"),
                ElementsAre("<null>", "5", "6", "7", "8", "12 deleted & 3 <voided>"));
    // An empty string has to arrive as "" and not as "<null>", which is how the journal writes a
    // null pointer.
    EXPECT_NE(LaunchBatchDeleteSummaryForm(nullptr, 5, 6, 7, 8, Util::TString()), nullptr);
    EXPECT_EQ(LastCallTo("BatchDeleteTransactionWindow::LaunchBatchDeleteSummaryWindow").back(), "");
}

TEST_F(BatchDeleteWindow, TheSteeringExportsPassTheirValuesOn)
{
    ApplyFilterOnBatchDeleteTransaction();
    EnableDisableRestoreOnBackupFailure(true);
    GetRectForBatchDeleteTransaction(7, -1);
    SetFocusOnGrid();
    // The export takes no argument; the 4 is supplied by the code behind it.
    EXPECT_THAT(LastCallTo("BatchDeleteTransactionWindow::ApplyFilterOnBatchDeleteTxn"), ElementsAre("4"));
    EXPECT_THAT(LastCallTo("BatchDeleteTransactionWindow::EnableDisableRestoreOnBackupFailure"), ElementsAre("true"));
    EXPECT_THAT(LastCallTo("BatchDeleteTransactionWindow::GetFTURect"), ElementsAre("7", "-1"));
    EXPECT_EQ(CallCount("BatchDeleteTransactionWindow::SetFocusOnGrid"), 1u);
}

std::vector<std::string> IdsOf(const std::string& page)
{
    std::vector<std::string> ids;
    for (const XmlRow& row : RowsOf(page, L"MorvAllTxnData"))
        ids.push_back(row.at("TransactionId"));
    return ids;
}

// Five invoices get the numbers 1 to 5 and the bill 6. An invoice saved after the first page
// becomes 7 and must still turn up, while the bill must not, since only BDT_Invoice is asked for.
// The six rows arrive in four pages although the page size asked for is 1, so that size is no
// upper limit on the rows of a page.
TEST_F(BatchDeleteWindow, PagingThroughGivesEveryRowOnceAndWhatWasSavedMeanwhile)
{
    OpenCompany();
    const int zoe = AddCustomer({.name = "Zo\xEB & <Fils>"});
    for (int day = 1; day <= 5; ++day)
        AddTransaction({.type = TViewType::Invoice, .date = {2024, 3, day}, .name = zoe});
    AddTransaction({.type = TViewType::Bill, .date = {2024, 3, 1}});
    SubscribeToMorvBatchDeleteTransactionRepositoryEvents();
    std::vector<bool> listening;
    // Samples the listener at the moment the window receives its data. It must be off then and on
    // again once the load has returned.
    OnCall("BatchDeleteTransactionViewModel::SetBatchDeleteTransactionData", [&](const Values&) {
        listening.push_back(BatchDeleteTransactionDataMgr::IsListening());
        return Values{};
    });

    // A multiset keeps duplicates, so a row delivered by two pages would show up in the comparison
    // below.
    std::multiset<std::string> seen;
    std::vector<bool> more;
    const auto& pages = The<BatchDeleteTransactions>().data;
    do
    {
        more.push_back(CallBack<bool>(kLoad, "BDT_Invoice", true, 1, "", ""));
        // Runs once, between the first and the second page, because the host keeps the pages it
        // was given and the size is 1 only after the first load.
        if (pages.size() == 1)
            SaveTransaction({.type = TViewType::Invoice, .date = {2024, 3, 9}, .name = zoe});
        for (const std::string& id : IdsOf(pages.back()))
            seen.insert(id);
    } while (more.back() && more.size() < 10);

    EXPECT_THAT(more, ElementsAre(true, true, true, false));
    EXPECT_THAT(pages[0], StartsWith("<AllTxnList><MorvAllTxnData>"));
    EXPECT_THAT(seen, ElementsAre("1", "2", "3", "4", "5", "7"));
    EXPECT_EQ(RowsOf(pages[0], L"MorvAllTxnData")[0].at("MorvName"), "Zo\xEB & <Fils>");
    EXPECT_THAT(listening, Not(Contains(true)));
    EXPECT_TRUE(BatchDeleteTransactionDataMgr::IsListening());
    // The query ran out, so the next load starts again from the first row.
    CallBack<bool>(kLoad, "BDT_Invoice", false, 0, "", "");
    EXPECT_THAT(IdsOf(pages.back()), SizeIs(6));
    // The load leaves the listener on, and nothing in this test closes the window.
    BatchDeleteTransactionDataMgr::TerminateDataChangeListener();
}

// With two checks and a size of 0 the first page answers that more is to come, so a loader is
// still halfway when the window closes. The money bar's listener is started by hand to show that
// this close ends it as well.
TEST_F(BatchDeleteWindow, ClosingDropsTheLoadersAndTheMoneyBarsListenerAndStopsTheWindow)
{
    OpenCompany();
    AddTransaction({.type = TViewType::Check, .date = {2024, 3, 1}});
    AddTransaction({.type = TViewType::Check, .date = {2024, 3, 2}});
    SubscribeToMorvBatchDeleteTransactionRepositoryEvents();
    LaunchBatchDeleteTransactionForm(nullptr, 0, 0, 10, 10);
    EXPECT_TRUE(CallBack<bool>(kLoad, "BDT_Check", true, 0, "", ""));
    MoneyBarDataMgr::InitDataChangeListener();
    CallBack(kClose);
    EXPECT_FALSE(MoneyBarDataMgr::IsListening());
    EXPECT_FALSE(The<BatchDeleteTransactions>().running);
    EXPECT_THAT(LastCallTo("BatchDeleteTransactionWindow::SetRunStatus"), ElementsAre("false"));
    // The loader went: the next page begins at the first check.
    EXPECT_FALSE(CallBack<bool>(kLoad, "BDT_Check", true, 5, "", ""));
    EXPECT_THAT(IdsOf(The<BatchDeleteTransactions>().data.back()), ElementsAre("1", "2"));
    // The load after the first close made a new loader, which this second close drops.
    CallBack(kClose);
    BatchDeleteTransactionDataMgr::TerminateDataChangeListener();
}

// In multi-user mode the lists are refreshed before the names go to the window. The listener
// paused during the handover is the money bar's, not the batch delete one, and it is on again
// afterwards.
TEST_F(BatchDeleteWindow, TheNameListHoldsEveryNameWithItsKind)
{
    OpenCompany();
    SetMultiUser();
    // A hex escape in C++ swallows every hex digit that follows; here the l ends it, so the text
    // really is "Ad", one accented letter and "le".
    const int ada = AddCustomer({.name = "Ada & <Co>", .firstName = "Ad\xE9le", .email = "ada@example.com"});
    AddCustomer({.name = "Roof", .parent = ada, .phone = "555-0100"});
    AddVendor({.name = "Acme"});
    AddEmployee({.name = "Ben"});
    AddOtherName({.name = "Cleo"});
    SubscribeToMorvBatchDeleteTransactionRepositoryEvents();
    MoneyBarDataMgr::InitDataChangeListener();
    std::vector<bool> listening;
    OnCall("BatchDeleteTransactionViewModel::SetAllEntityData", [&](const Values&) {
        listening.push_back(MoneyBarDataMgr::IsListening());
        return Values{};
    });
    CallBack(kLoadNames);

    EXPECT_THAT(listening, ElementsAre(false));
    EXPECT_TRUE(MoneyBarDataMgr::IsListening());
    EXPECT_THAT(CallOrder({"EdListRefreshAllLists", "BatchDeleteTransactionViewModel::SetAllEntityData"}),
                ElementsAre("EdListRefreshAllLists", "BatchDeleteTransactionViewModel::SetAllEntityData"));
    ASSERT_THAT(The<BatchDeleteTransactions>().entityData, SizeIs(1));
    const std::string xml = The<BatchDeleteTransactions>().entityData[0];
    EXPECT_THAT(xml, StartsWith("<AllEntityData>"));
    // ElementsAre compares the order too, so moving an element within a name's record fails the
    // test.
    EXPECT_THAT(ElementNamesOf(xml, L"AllEntityName"),
                ElementsAre("MorvNameType", "MorvName", "MorvFullName", "MorvSalutation", "MorvFirstName", "MorvMiName",
                            "MorvLastName", "EmailId", "RecNum", "ParentID", "SubLevel", "PhoneNumber"));
    std::map<std::string, XmlRow> names;
    for (const XmlRow& name : RowsOf(xml, L"AllEntityName"))
        names[name.at("MorvName")] = name;
    Texts kinds;
    for (const auto& [name, record] : names)
        kinds.push_back(name + "=" + record.at("MorvNameType"));
    // The map sorts by name, hence the alphabetical order. A customer gives 1, but Roof, a
    // customer with a parent, gives 2; vendor, employee and other name give 3, 4 and 5.
    EXPECT_THAT(kinds, ElementsAre("Acme=3", "Ada & <Co>=1", "Ben=4", "Cleo=5", "Roof=2"));
    EXPECT_EQ(names["Ada & <Co>"].at("MorvFirstName"), "Ad\xE9le");
    EXPECT_EQ(names["Ada & <Co>"].at("EmailId"), "ada@example.com");
    EXPECT_EQ(names["Roof"].at("MorvFullName"), "Ada & <Co>:Roof");
    EXPECT_EQ(names["Roof"].at("ParentID"), std::to_string(ada));
    EXPECT_EQ(names["Roof"].at("SubLevel"), "1");
    EXPECT_EQ(names["Roof"].at("PhoneNumber"), "555-0100");
    MoneyBarDataMgr::TerminateDataChangeListener();
}

// The links are asked for from the invoice's side and name the payment at the other end. The
// ampersand in its number must survive being written to XML and read back.
TEST_F(BatchDeleteWindow, TheLinksOfARowComeBackAsABstr)
{
    OpenCompany();
    const ULONG invoice = AddTransaction({.type = TViewType::Invoice, .date = {2024, 3, 1}});
    const ULONG payment = AddTransaction({.type = TViewType::ReceivePayment, .date = {2024, 3, 2}, .number = "P&1"});
    LinkTransactions(invoice, payment, TxnLinkType::Payment, BalType::FromCents(100));
    BSTR links = nullptr;
    GetBDTLinksForTransaction(&links, static_cast<LONG>(invoice));
    const auto elements = RowsOf(TakeBstr(links), L"Link");
    ASSERT_THAT(elements, SizeIs(1));
    EXPECT_EQ(elements[0].at("TxnNumber"), "P&1");
}

void ABitOfEverything()
{
    OpenCompany();
    const int customer = AddCustomer({.name = "Ada"});
    AddTransaction({.type = TViewType::Invoice, .date = {2024, 3, 1}, .name = customer});
    AddTransaction({.type = TViewType::ReceivePayment, .date = {2024, 3, 2}, .name = customer});
    AddTransaction({.type = TViewType::Paycheck, .date = {2024, 3, 2}});
}

// Goes through a session from subscribing to closing. The save comes after the loads because a
// load leaves the change listener on, which gives it a change to handle before the close.
void UseTheWindow()
{
    SubscribeToMorvBatchDeleteTransactionRepositoryEvents();
    LaunchBatchDeleteTransactionForm(nullptr, 0, 0, 10, 10);
    CallBack(kLoadNames);
    // Calls for pages until the callback answers false, so both loaders are read to their end.
    for (const char* kind : {"BDT_Invoice", "BDT_Check"})
        while (CallBack<bool>(kLoad, kind, true, 0, "", ""))
        {
        }
    SaveTransaction({.type = TViewType::Invoice, .date = {2024, 3, 3}, .name = 1});
    CallBack(kClose);
}

// A fault can end the session before its close command, leaving loaders and listeners for the next
// run; this clears them whichever way it went.
void Tidy()
{
    ReleaseTrackerLoaders(kBatchDeleteTracker);
    BatchDeleteTransactionDataMgr::TerminateDataChangeListener();
    MoneyBarDataMgr::TerminateDataChangeListener();
}

} // namespace

// The steps take no arguments and return nothing, so what they share is the state of the host and
// of the data managers.
FAULT_SWEEP(BatchDeleteWindow,
            {.name = "Use", .arrange = ABitOfEverything, .act = UseTheWindow, .tidy = Tidy, .mayThrow = true});
