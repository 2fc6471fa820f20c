/*
 * Checks the row loaders one at a time, on invoices added to the company. The factory makes a
 * loader from a kind number, FetchTransaction reads a page into it, and GetRowsXml hands that page
 * over as text and leaves the loader empty. HasMoreRows tells whether another fetch is worthwhile,
 * and a new loader answers true before it has read anything. The last two tests turn to the row
 * object itself, to how it finds its customer and cuts long texts.
 */
#include "src/trackers/loaders/IncomeTrackerDataLoader.h"
#include "src/trackers/loaders/MoneyBarDataLoaderFactory.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Transactions.h"
#include "tests/trackers/TrackerRows.h"

#include <set>

namespace {

using LoaderBase = HostTest;

// The caller owns the loader. The pointer is null for a kind without one, so it has to be tested
// before use.
std::unique_ptr<AbstractMoneyBarDataLoader> Make(int kind)
{
    return std::unique_ptr<AbstractMoneyBarDataLoader>(MoneyBarDataLoaderFactory::GetInstance()->CreateLoader(kind));
}

void AddInvoices(int count)
{
    const int customer = AddCustomer({.name = "Ada"});
    for (int index = 0; index < count; ++index)
        AddTransaction({.type = TViewType::Invoice, .date = {2024, 3, 1}, .name = customer});
}

// Each page's rows, as the window gets them.
std::vector<std::size_t> PageSizes(AbstractMoneyBarDataLoader& loader, int maxRows, std::vector<bool>* more = nullptr)
{
    std::vector<std::size_t> sizes;
    for (int page = 0; page < 3; ++page)
    {
        // Three pages are fetched whatever HasMoreRows says, so that a fetch past the last row
        // shows up too.
        loader.FetchTransaction(maxRows);
        sizes.push_back(RowsOf(loader.GetRowsXml(), L"MorvAllTxnData").size());
        if (more)
            more->push_back(loader.HasMoreRows());
    }
    return sizes;
}

TEST_F(LoaderBase, TheFactoryMakesTheIncomeViewsAndNothingForKindsWithoutALoader)
{
    const std::pair<int, const char*> views[] = {
        {0, "MoneyBarDataLoadQuery"},         {1, "MoneyBarInvoiceDataLoadQuery"},
        {3, "MoneyBarEstimateDataLoadQuery"}, {4, "MoneyBarSalesOrderDataLoadQuery"},
        {5, "MoneyBarPaidDataLoadQuery"},     {10, ""}};
    for (const auto& [kind, query] : views)
    {
        const auto loader = Make(kind);
        ASSERT_TRUE(loader) << kind;
        EXPECT_EQ(loader->GetQueryName(), query) << kind;
        EXPECT_TRUE(loader->HasMoreRows()) << kind;
    }
    for (const int kind : {2, 8, 15, -1})
        EXPECT_FALSE(Make(kind)) << kind;
}

TEST_F(LoaderBase, APageHoldsOneRowMoreThanItsLimit)
{
    AddInvoices(10);
    const auto loader = Make(1);
    std::vector<bool> more;
    // With a limit of 3 a full page has 4 rows, so 10 rows come as 4, 4 and 2. The short third
    // page is what tells the loader that it has reached the end.
    EXPECT_THAT(PageSizes(*loader, 3, &more), ElementsAre(4, 4, 2));
    EXPECT_THAT(more, ElementsAre(true, true, false));
}

TEST_F(LoaderBase, APageThatMeetsTheEndExactlyLeavesTheNextOneEmpty)
{
    AddInvoices(8);
    const auto loader = Make(1);
    std::vector<bool> more;
    // The 8 rows fill two pages of 4. A full page does not show that nothing follows, so the
    // loader still answers true after the second and learns of the end from the empty third.
    EXPECT_THAT(PageSizes(*loader, 3, &more), ElementsAre(4, 4, 0));
    EXPECT_THAT(more, ElementsAre(true, true, false));
}

TEST_F(LoaderBase, WithoutPagingOneFetchReadsEveryRow)
{
    AddInvoices(10);
    const auto loader = Make(1);
    loader->SetLimitRows(false);
    loader->FetchTransaction(3);
    EXPECT_THAT(RowsOf(loader->GetRowsXml(), L"MorvAllTxnData"), SizeIs(10));
    EXPECT_FALSE(loader->HasMoreRows());
    // The rows were handed over by the call before, so asking twice for one page gives nothing the
    // second time.
    EXPECT_EQ(loader->GetRowsXml(), "");
}

TEST_F(LoaderBase, PagingToTheEndGivesEveryRowOnceWhileTheCompanyChanges)
{
    AddInvoices(20);
    const auto loader = Make(1);
    // A multiset keeps a row that comes twice, which a plain set would hide.
    std::multiset<std::string> seen;
    for (int page = 0; loader->HasMoreRows(); ++page)
    {
        loader->FetchTransaction(4);
        for (const XmlRow& row : RowsOf(loader->GetRowsXml(), L"MorvAllTxnData"))
            seen.insert(row.at("TransactionId"));
        // The changes come after five rows (limit 4, plus one). The edited transaction 1 must not
        // come again, the deleted 15 must not come at all, and the new one, number 21, must still
        // be reached.
        if (page == 0)
        {
            // Behind the pages already read, and ahead of them.
            ChangeTransaction(1, [](TransactionRecord& invoice) { invoice.memo = "changed"; });
            DeleteTransaction(15);
            SaveTransaction({.type = TViewType::Invoice, .date = {2024, 3, 2}, .name = 1});
        }
    }
    std::multiset<std::string> expected;
    for (int recNum = 1; recNum <= 21; ++recNum)
        if (recNum != 15)
            expected.insert(std::to_string(recNum));
    EXPECT_EQ(seen, expected);
}

TEST_F(LoaderBase, ALoaderWithoutItsQueryReadsNothingAndTriesAgain)
{
    AddInvoices(2);
    const auto loader = Make(1);
    Fail("DQE::DQECanned::Run", Fault::Status);
    loader->FetchTransaction(10);
    EXPECT_EQ(loader->GetRowsXml(), "");
    // A failed query must not look like the end of the rows, or the caller would stop asking and
    // the second fetch below would not happen.
    EXPECT_TRUE(loader->HasMoreRows());

    ClearFaults();
    loader->FetchTransaction(10);
    EXPECT_THAT(RowsOf(loader->GetRowsXml(), L"MorvAllTxnData"), SizeIs(2));
}

TEST_F(LoaderBase, ACustomerThatIsNotEmbeddedIsOneObjectPointedAtEachRowsName)
{
    const int ada = AddCustomer({.name = "Ada"});
    const int bob = AddCustomer({.name = "Bob"});
    MoneyBarIncomeTrackerTargetType target;
    target.SetNameRecNum(ada);
    CName* first = target.GetCustomer();
    EXPECT_STREQ(first->GetName(), "Ada");
    target.SetNameRecNum(bob);
    CName* second = target.GetCustomer();
    // The pointer from the first call now shows Bob, so a caller that needs two customers at once
    // cannot keep both pointers.
    EXPECT_EQ(first, second);
    EXPECT_STREQ(second->GetName(), "Bob");

    target.SetName(CName(ada));
    EXPECT_STREQ(target.GetCustomer()->GetName(), "Ada");
    EXPECT_NE(target.GetCustomer(), first);
}

TEST_F(LoaderBase, TextsAreCutToTheirFields)
{
    MoneyBarIncomeTrackerTargetType target;
    target.SetMemo(std::string(5000, 'm').c_str());
    EXPECT_EQ(target.GetMemo().Length(), 4095U);
    target.SetDocNum("123456789012345678901234");
    EXPECT_EQ(std::string(target.GetDocNum()).size(), 20U);
}

} // namespace
