/*
 * Checks the holders, which keep a set of loaders between a window's requests and join their pages
 * into one AllTxnList document. A request by type name is turned into a loader kind; "All" goes to
 * the holder's default kinds, which share the page size. The answer to a request is whether more
 * rows remain, while the document itself goes to the window's view, where the tests read it.
 * Because the loaders keep their position from one request to the next, a test that wants to begin
 * at the first row again has to release them.
 */
#include "src/trackers/batchdelete/BatchDeleteTransactionDataMgr.h"
#include "src/trackers/holders/MoneyBarDataLoader.h"
#include "src/trackers/holders/MoneyBarExpenseTrackerLoader.h"
#include "src/trackers/moneybar/MoneyBarDataMgr.h"
#include "standin/control/BatchDelete.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Messages.h"
#include "standin/control/MoneyBar.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "tessara/trackers.h"
#include "tests/support/FaultSweep.h"
#include "tests/trackers/TrackerRows.h"

#include <limits>
#include <set>

namespace {

// The windows close when a test ends, and give their loaders back.
class LoaderHolders : public HostTest
{
protected:
    // Runs after a failed assertion too, and before the base class takes the host down, so no
    // half-read loader is left with its position.
    ~LoaderHolders() override
    {
        for (const int tracker : {kIncomeTracker, kExpenseTracker, kBatchDeleteTracker})
            ReleaseTrackerLoaders(tracker);
    }
};

constexpr const char* kLoad = "RegisterForMorvAllIncomeTransactionLoadCommand";

bool Load(const char* typeName, int maxRows, bool limitRows = true)
{
    // The result says only whether more rows remain. The page goes to the window, and LastPage
    // picks it up there.
    return CallBack<bool>(kLoad, typeName, limitRows, maxRows, "", "");
}

std::string LastPage()
{
    const auto& pages = The<MoneyBar>().moneyBarData;
    return pages.empty() ? "<none>" : pages.back();
}

std::vector<int> IdsOf(const std::string& page)
{
    std::vector<int> ids;
    for (const XmlRow& row : RowsOf(page, L"MorvAllTxnData"))
        ids.push_back(std::stoi(row.at("TransactionId")));
    return ids;
}

// Open invoices and paid receipts of one customer whose name needs escaping.
void OpenWithIncome(int invoices, int receipts)
{
    OpenCompany();
    const int customer = AddCustomer({.name = "Zo\xEB & <Fils>"});
    for (int index = 0; index < invoices; ++index)
        AddTransaction({.type = TViewType::Invoice, .date = {2024, 3, 1}, .name = customer});
    for (int index = 0; index < receipts; ++index)
        AddTransaction({.type = TViewType::SalesReceipt, .date = {2024, 3, 2}, .name = customer});
    // Load calls the command through its registered callback, so the subscription has to come
    // before the first Load.
    SubscribeToMorvMoneyBarRepositoryEvents();
}

TEST_F(LoaderHolders, TypeNamesMapToLoaderKindsExactly)
{
    // Names match whole and by case: "invoice" and "Sales Order " with its trailing space are not
    // recognized and get 0, the same kind as "All".
    const std::pair<const char*, int> names[] = {{"Invoice", 1},    {"Estimate", 3},        {"Sales Order", 4},
                                                 {"Payment", 5},    {"BDT_Invoice", 11},    {"BDT_Check", 12},
                                                 {"BDT_Bills", 13}, {"BDT_SalesOrder", 14}, {"All", 0},
                                                 {"invoice", 0},    {"Sales Order ", 0},    {"", 0}};
    for (const auto& [name, kind] : names)
        EXPECT_EQ(LoaderKindFromTypeName(name), kind) << name;
}

TEST_F(LoaderHolders, TheIncomeTrackersDefaultKindsFollowTheCompanysPreferences)
{
    OpenCompany();
    EXPECT_THAT(MoneyBarIncomeTrackerLoader().GetDefaultKinds(), ElementsAre(1, 5, 10));
    SetPref("Estimating", true);
    SetPref("SalesOrderEnableFlag", true);
    EXPECT_THAT(MoneyBarIncomeTrackerLoader().GetDefaultKinds(), ElementsAre(1, 5, 3, 4, 10));
}

TEST_F(LoaderHolders, AllKindsShareThePageAmongOneKindFewerThanThereAre)
{
    // Three default kinds and 100 rows: each loader reads pages of 50, and a page holds one row more.
    OpenWithIncome(60, 60);
    // The 100 rows are divided by 3 - 1 = 2, which gives 50 for each loader and 51 rows on a full
    // page. 51 invoices and 51 receipts make the 102 rows below, and 9 of each remain, hence the
    // true.
    EXPECT_TRUE(Load("All", 100));
    const std::string page = LastPage();
    EXPECT_THAT(page, StartsWith("<AllTxnList>"));
    EXPECT_THAT(page, testing::EndsWith("</AllTxnList>\n"));
    const auto rows = RowsOf(page, L"MorvAllTxnData");
    ASSERT_THAT(rows, SizeIs(102));
    EXPECT_EQ(rows.front().at("MorvTransactionView"), "Invoice");
    EXPECT_EQ(rows.back().at("MorvTransactionView"), "Sales Receipt");
    EXPECT_EQ(rows.front().at("MorvCustName"), "Zo\xEB & <Fils>");
}

// A page holds one row even when the window asks for fewer, so that paging always comes to its end.
TEST_F(LoaderHolders, APageSizeBelowZeroStillMovesOn)
{
    OpenWithIncome(3, 0);
    // The smallest int is tried as well because it has no positive counterpart, and subtracting
    // from it overflows. Three rows at one a page may need a fourth load to find the end; the
    // limit of five stops the loop if paging does not.
    for (const int maxRows : {-1, std::numeric_limits<int>::min()})
    {
        // An exhausted loader asked for by name would stay so, and the second size would read
        // nothing.
        ReleaseTrackerLoaders(kIncomeTracker);
        std::vector<int> seen;
        bool more = true;
        for (int loads = 0; more && loads < 5; ++loads)
        {
            more = Load("Invoice", maxRows);
            const auto ids = IdsOf(LastPage());
            EXPECT_THAT(ids.size(), testing::Le(1u)) << maxRows;
            seen.insert(seen.end(), ids.begin(), ids.end());
        }
        EXPECT_FALSE(more) << maxRows;
        EXPECT_THAT(seen, SizeIs(3)) << maxRows;
        EXPECT_THAT(std::set<int>(seen.begin(), seen.end()), SizeIs(3)) << maxRows;
    }
}

// The window's document is made from the loaders' pages as they lie; the holder's text of the same requests is the
// same.
TEST_F(LoaderHolders, TheHoldersTextIsTheDocumentTheWindowGets)
{
    OpenWithIncome(7, 5);
    // This holder has loaders of its own, apart from those behind Load, so both can go through the
    // same two requests from the first row. Of 8 rows each kind gets 8 / 2 = 4, plus one: 5 of the
    // 7 invoices and all 5 receipts, 10 rows in all.
    MoneyBarIncomeTrackerLoader holder;
    Util::TString all;
    holder.GetTransactionsXml(all, true, 0, 8);
    Util::TString invoices;
    holder.GetLoaderXml(invoices, 1, true, 8);

    EXPECT_TRUE(Load("All", 8));
    EXPECT_EQ(LastPage(), std::string_view(all));
    EXPECT_THAT(RowsOf(LastPage(), L"MorvAllTxnData"), SizeIs(10));
    // The loader goes on where the request for all kinds left it, so the 2 invoices that remain
    // come now and end it.
    EXPECT_FALSE(Load("Invoice", 8));
    EXPECT_EQ(LastPage(), "<AllTxnList>" + std::string(invoices) + "</AllTxnList>\n");
    EXPECT_THAT(IdsOf(LastPage()), SizeIs(2));
}

TEST_F(LoaderHolders, PagingToTheEndGivesEveryRowOnceAndThenStartsAgain)
{
    OpenWithIncome(23, 17);
    std::vector<int> seen;
    bool more = true;
    int pages = 0;
    // A page size of 10 gives each kind 5 rows plus one, so the 23 invoices take four loads (6, 6,
    // 6, 5) and the 17 receipts three. The limit of 20 only keeps a holder that does not finish
    // from looping forever.
    for (; more && pages < 20; ++pages)
    {
        more = Load("All", 10);
        const auto ids = IdsOf(LastPage());
        seen.insert(seen.end(), ids.begin(), ids.end());
    }
    EXPECT_FALSE(more);
    EXPECT_GT(pages, 2);
    EXPECT_THAT(seen, SizeIs(40));
    EXPECT_THAT(std::set<int>(seen.begin(), seen.end()), SizeIs(40));

    // Exhausted, the loaders were dropped: the next request begins at the first row.
    EXPECT_TRUE(Load("All", 10));
    EXPECT_EQ(IdsOf(LastPage()).front(), seen.front());
}

TEST_F(LoaderHolders, ALoaderAskedForByNameStaysExhausted)
{
    OpenWithIncome(3, 0);
    EXPECT_FALSE(Load("Invoice", 10));
    EXPECT_THAT(IdsOf(LastPage()), SizeIs(3));
    // Unlike a request for "All", a request by name does not drop the exhausted loader, so it
    // gives an empty document until the loaders are released.
    EXPECT_FALSE(Load("Invoice", 10));
    EXPECT_EQ(LastPage(), "<AllTxnList></AllTxnList>\n");

    ReleaseTrackerLoaders(kIncomeTracker);
    EXPECT_FALSE(Load("Invoice", 10));
    EXPECT_THAT(IdsOf(LastPage()), SizeIs(3));
}

TEST_F(LoaderHolders, AnUnpagedRequestReadsEverything)
{
    OpenWithIncome(30, 0);
    EXPECT_FALSE(Load("Invoice", 5, false));
    EXPECT_THAT(IdsOf(LastPage()), SizeIs(30));
}

TEST_F(LoaderHolders, TheListenerIsAbsentWhileThePageIsBuiltAndPresentAfter)
{
    OpenWithIncome(2, 0);
    MoneyBarDataMgr::InitDataChangeListener();
    std::vector<bool> listening;
    // The hook runs at the moment the window is given its page, which is the only point where the
    // test can see the listener's absence; it is back before Load returns.
    OnCall("MoneyBarViewModel::SetMoneyBarData", [&](const Values&) {
        listening.push_back(MoneyBarDataMgr::IsListening());
        return Values{};
    });
    Load("All", 10);
    EXPECT_THAT(listening, ElementsAre(false));
    EXPECT_TRUE(MoneyBarDataMgr::IsListening());
}

TEST_F(LoaderHolders, TheBatchDeleteHolderHasNoDefaultKinds)
{
    OpenCompany();
    BatchDeleteTransactionDataMgr::InitDataChangeListener();
    std::vector<bool> listening;
    OnCall("BatchDeleteTransactionViewModel::SetBatchDeleteTransactionData", [&](const Values&) {
        listening.push_back(BatchDeleteTransactionDataMgr::IsListening());
        return Values{};
    });
    // With no default kinds "All" reads nothing, yet the window still gets a document, an empty
    // one.
    EXPECT_FALSE(LoadTrackerTransactions(L"All", true, 10, L"", L"", kBatchDeleteTracker));
    EXPECT_THAT(The<BatchDeleteTransactions>().data, ElementsAre("<AllTxnList></AllTxnList>\n"));
    EXPECT_THAT(listening, ElementsAre(false));
    EXPECT_TRUE(BatchDeleteTransactionDataMgr::IsListening());
    ReleaseTrackerLoaders(kBatchDeleteTracker);
}

// Stands for the purchase orders, whose own loader comes with the expense tracker.
class CountingLoader : public AbstractMoneyBarDataLoader
{
public:
    explicit CountingLoader(std::vector<int>& fetches) : m_fetches(fetches) {}
    void FetchTransaction(int maxRows) override
    {
        m_fetches.push_back(maxRows);
        // Only the third fetch ends the loader. A holder that stops after one fetch therefore does
        // so by its own rule and not because HasMoreRows told it to.
        if (m_fetches.size() == 3)
            SetHasMoreRows(false);
    }
    Util::TString GetRowsXml() override { return "<Row/>"; }
    Util::TString GetQueryName() override { return "PurchaseOrders"; }

private:
    // Belongs to the caller and has to outlive the loader, which the holder owns.
    std::vector<int>& m_fetches;
};

std::vector<int> PurchaseOrderFetches(const char* switchText, int requests)
{
    if (switchText)
        AddMessage({.context = "LoadTransactionDataFromTxn", .value = switchText});
    std::vector<int> fetches;
    MoneyBarExpenseTrackerLoader::GetInstance()->GetLoaders()[6] = std::make_unique<CountingLoader>(fetches);
    for (int request = 0; request < requests; ++request)
        LoadTrackerTransactions(L"All", true, 20, L"", L"", kExpenseTracker);
    // Has to come before the return: the holder would otherwise keep a loader that refers to the
    // local vector after it is gone.
    ReleaseTrackerLoaders(kExpenseTracker);
    return fetches;
}

TEST_F(LoaderHolders, PurchaseOrdersFromTheTransactionListComeOnceInOnePiece)
{
    // Bills that take three pages of 11 keep the holder's loaders, purchase orders among them, between requests.
    OpenCompany();
    const int vendor = AddVendor({.name = "Ada"});
    for (int bill = 0; bill < 25; ++bill)
        AddTransaction({.type = TViewType::Bill, .date = {2024, 3, 1}, .name = vendor});
    // Three requests make a single fetch, whose -1 asks for no page limit. The 25 bills come as
    // 11, 11 and 3, so the later pages still have rows while the purchase orders appear on the
    // first alone.
    EXPECT_THAT(PurchaseOrderFetches("true", 3), ElementsAre(-1));
    const auto& pages = The<MoneyBar>().expenseTrackerData;
    ASSERT_THAT(pages, SizeIs(3));
    EXPECT_THAT(pages[0], StartsWith("<AllTxnList><Row/>"));
    for (const std::string& later : {pages[1], pages[2]})
    {
        EXPECT_THAT(later, Not(HasSubstr("<Row/>")));
        EXPECT_THAT(IdsOf(later), Not(IsEmpty()));
    }
}

TEST_F(LoaderHolders, PurchaseOrdersPageUnlessTheSwitchSaysExactlyTrue)
{
    // Three default kinds and 20 rows: pages of 10, until the loader says it has no more.
    for (const char* text : {"TRUE", "yes", static_cast<const char*>(nullptr)})
    {
        OpenCompany();
        // The fourth request adds no fetch, since the loader declared its end on the third.
        EXPECT_THAT(PurchaseOrderFetches(text, 4), ElementsAre(10, 10, 10)) << (text ? text : "<no entry>");
    }
}

TEST_F(LoaderHolders, TheSwitchIsReadAgainUntilAReadSucceeds)
{
    AddMessage({.context = "LoadTransactionDataFromTxn", .value = "true"});
    Fail("IMessageDatabase::Lookup");
    // The failed read counts as off but is not remembered. The successful one is, so the failure
    // set after it no longer changes the answer.
    EXPECT_FALSE(IsLoadTransactionDataFromTxnOn());
    ClearFaults();
    EXPECT_TRUE(IsLoadTransactionDataFromTxnOn());
    Fail("IMessageDatabase::Lookup");
    EXPECT_TRUE(IsLoadTransactionDataFromTxnOn());
}

void PageThroughIncome()
{
    // Of 2 rows each kind gets 1, plus one. The first load takes 2 invoices and 2 receipts, the
    // second the last invoice and the end, and the third starts over with new loaders. The request
    // by name then goes on in the middle of those, so the sweep meets a start, an end and a
    // restart.
    for (int page = 0; page < 3; ++page)
        Load("All", 2);
    Load("Invoice", 2);
    ReleaseTrackerLoaders(kIncomeTracker);
}

// An exception can leave the action before its own release, so the tidy step releases the loaders
// again.
FAULT_SWEEP(LoaderHolders, {.name = "Page",
                            .arrange = [] { OpenWithIncome(3, 2); },
                            .act = PageThroughIncome,
                            .tidy = [] { ReleaseTrackerLoaders(kIncomeTracker); },
                            .mayThrow = true});

} // namespace
