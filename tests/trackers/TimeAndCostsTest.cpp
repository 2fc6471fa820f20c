#include "src/foundation/Owner.h"
#include "src/trackers/loaders/TimeAndCostsDataLoader.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/MoneyBar.h"
#include "standin/control/Transactions.h"
#include "standin/control/UnbilledCharges.h"
#include "tessara/trackers.h"
#include "tests/support/FaultSweep.h"
#include "tests/trackers/TrackerRows.h"

namespace {

class TimeAndCosts : public HostTest
{
protected:
    TimeAndCosts()
    {
        OpenCompany();
        ada = AddCustomer({.name = "Ada"});
        roof = AddCustomer({.name = "Roof", .parent = ada});
        bob = AddCustomer({.name = "Bob & S\xF8n"});
    }
    ~TimeAndCosts() override { ReleaseTimeAndCostsView(); }

    std::vector<XmlRow> Fetch()
    {
        TimeAndCostsDataLoader loader;
        loader.FetchTransaction(1);
        EXPECT_FALSE(loader.HasMoreRows());
        return RowsOf(loader.GetRowsXml(), L"MorvAllTxnData");
    }

    static const std::vector<MoneyBar::TimeAndExpenseRow>& Pushed() { return The<MoneyBar>().timeAndExpense; }

    int ada = 0;
    int roof = 0;
    int bob = 0;
};

TEST_F(TimeAndCosts, EachCustomerWithUnbilledChargesIsOneRowOfItsFourAmounts)
{
    AddUnbilledCharge({.customer = roof, .kind = UnbilledKind::Time, .amount = Sum(9000)});
    AddUnbilledCharge({.customer = roof, .kind = UnbilledKind::Mileage, .amount = Sum(1250)});
    AddUnbilledCharge({.customer = bob, .kind = UnbilledKind::Item, .amount = Sum(0)});

    const auto rows = Fetch();
    ASSERT_THAT(rows, SizeIs(2));
    EXPECT_EQ(rows[0].at("MorvCustName"), "Ada:Roof");
    EXPECT_EQ(rows[0].at("MorvTransactionView"), "Time & Expense");
    EXPECT_EQ(rows[0].at("MorvStatus"), "Open");
    EXPECT_EQ(rows[0].at("Paid"), "false");
    EXPECT_EQ(rows[0].at("MorvTransactionDate"), "");
    EXPECT_EQ(rows[0].at("TimeAmount"), "90.00");
    EXPECT_EQ(rows[0].at("ExpenseAmount"), "0.00");
    EXPECT_EQ(rows[0].at("MileageAmount"), "12.50");
    EXPECT_EQ(rows[0].at("MorvAmount"), "102.50");
    EXPECT_EQ(rows[0].at("BalanceDue"), "102.50");
    EXPECT_EQ(rows[1].at("MorvCustName"), "Bob & S\xF8n");
    EXPECT_EQ(rows[1].at("BalanceDue"), "0.00");
}

TEST_F(TimeAndCosts, AChangeOfTheUnbilledChargesPushesThemAllWithTheLastMarked)
{
    Fetch();
    AddUnbilledCharge({.customer = ada, .kind = UnbilledKind::Time, .amount = Sum(100)});
    AddUnbilledCharge({.customer = bob, .kind = UnbilledKind::Expense, .amount = Sum(200)});
    AddUnbilledCharge({.customer = roof, .kind = UnbilledKind::Expense, .amount = Sum(300)});

    ASSERT_THAT(Pushed(), SizeIs(3));
    EXPECT_EQ(Pushed()[0].fields.at("Name"), L"Ada");
    EXPECT_EQ(Pushed()[1].fields.at("Name"), L"Ada:Roof");
    EXPECT_EQ(Pushed()[1].fields.at("Expense"), L"3.00");
    EXPECT_EQ(Pushed()[1].fields.at("AmountDue"), L"3.00");
    EXPECT_EQ(Pushed()[1].fields.at("Type"), L"Time & Expense");
    EXPECT_EQ(Pushed()[1].fields.at("DueDate"), L"");
    EXPECT_FALSE(Pushed()[0].last);
    EXPECT_FALSE(Pushed()[1].last);
    EXPECT_TRUE(Pushed()[2].last);

    for (const int customer : {ada, roof, bob})
        BillUnbilledCharges(customer);
    ASSERT_THAT(Pushed(), SizeIs(1));
    EXPECT_EQ(Pushed()[0].fields, (std::map<std::string, std::wstring>{{"Type", L"NULL"}}));
    EXPECT_FALSE(Pushed()[0].last);
}

TEST_F(TimeAndCosts, TheUnbilledViewIsMadeOnceAndGoneAfterItsRelease)
{
    Fetch();
    Fetch();
    EXPECT_EQ(The<UnbilledCharges>().views, 1);
    EXPECT_EQ(CallCount("InvoiceGenerator::UnbilledTimeCostsModel::AdviseResultSetChanged"), 1U);

    ReleaseTimeAndCostsView();
    EXPECT_EQ(The<UnbilledCharges>().views, 0);
    EXPECT_THAT(The<UnbilledCharges>().advised, IsEmpty());
    AddUnbilledCharge({.customer = bob, .kind = UnbilledKind::Time, .amount = Sum(100)});
    EXPECT_THAT(Pushed(), IsEmpty());
    ConvertTimeAndExpenseToInvoice("Bob & S\xF8n", true);
    EXPECT_THAT(AllTransactions(), IsEmpty());

    EXPECT_THAT(Fetch(), SizeIs(1));
    EXPECT_EQ(The<UnbilledCharges>().views, 1);
}

TEST_F(TimeAndCosts, ConvertingACustomersChargesInvoicesThemAndPushesTheRest)
{
    AddUnbilledCharge({.customer = roof, .kind = UnbilledKind::Time, .amount = Sum(9000)});
    AddUnbilledCharge({.customer = bob, .kind = UnbilledKind::Time, .amount = Sum(500)});
    Fetch();

    ConvertTimeAndExpenseToInvoice("ada:roof", false);
    EXPECT_THAT(LastCallTo("InvoiceGenerator::UnbilledTimeCostsView::MoneyBar_ConvertTimeAndExpenseToInvoice"),
                ElementsAre(std::to_string(roof), "false"));
    ASSERT_THAT(AllTransactions(), SizeIs(1));
    const auto& invoice = *AllTransactions().begin()->second;
    EXPECT_EQ(invoice.name, roof);
    EXPECT_EQ(invoice.amount, Sum(9000));
    ASSERT_THAT(Pushed(), SizeIs(1));
    EXPECT_EQ(Pushed()[0].fields.at("Name"), L"Bob & S\xF8n");

    ConvertTimeAndExpenseToInvoice("Nobody", true);
    ConvertTimeAndExpenseToInvoice(nullptr, true);
    EXPECT_EQ(CallCount("InvoiceGenerator::UnbilledTimeCostsView::MoneyBar_ConvertTimeAndExpenseToInvoice"), 1U);
}

} // namespace

namespace {

void ChargesOfTwoCustomers()
{
    OpenCompany();
    const int ada = AddCustomer({.name = "Ada"});
    AddCustomer({.name = "Bob"});
    AddUnbilledCharge({.customer = ada, .kind = UnbilledKind::Time, .amount = BalType::FromCents(100)});
    AddUnbilledCharge({.customer = 2, .kind = UnbilledKind::Item, .amount = BalType::FromCents(200)});
}

void LoadChangeAndConvert()
{
    const ScopeExit release(ReleaseTimeAndCostsView);
    TimeAndCostsDataLoader loader;
    loader.FetchTransaction(10);
    loader.GetRowsXml();
    AddUnbilledCharge({.customer = 1, .kind = UnbilledKind::Mileage, .amount = BalType::FromCents(300)});
    ConvertTimeAndExpenseToInvoice("Bob", true);
}

} // namespace

FAULT_SWEEP(TimeAndCosts, {.name = "LoadChangeAndConvert",
                           .arrange = ChargesOfTwoCustomers,
                           .act = LoadChangeAndConvert,
                           .mayThrow = true});
