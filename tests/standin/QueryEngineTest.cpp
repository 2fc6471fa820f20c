#include "platform/host/QueryEngineLib/DQECanned.h"
#include "platform/host/ToolsLib/DQEWrapper.h"
#include "standin/control/Lists.h"
#include "standin/control/Transactions.h"
#include "tests/support/HostTest.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using QueryEngine = HostTest;
using DQE::SelectOp;

// Takes whole currency units and gives cents: 120 becomes 12000, which a row shows as "120.00".
BalType Sum(int whole)
{
    return BalType::FromCents(whole * 100);
}

// The record numbers that a canned query gives, field 4 of each row, reading `count` rows at most.
std::vector<LONG> Read(DQE::DQEResultSet& rows, std::size_t count = 1000)
{
    std::vector<LONG> recNums;
    // The count is tested before a row is asked for, so stopping early does not use up the next
    // row. Tests rely on this to pause a result set, change the company and read on.
    while (recNums.size() < count)
    {
        DQE::DQERow* row = rows.GetNextRow();
        if (!row)
            break;
        // Fields can be reached only in sequence here: the first, then three steps to the fourth.
        DQE::DQEField* field = row->GetFirstField();
        for (int skip = 0; skip < 3; ++skip)
            field = row->GetNextField();
        recNums.push_back(field->GetInt());
    }
    return recNums;
}

std::unique_ptr<DQE::DQEResultSet> Open(const char* name)
{
    // Gives null for a name the factory does not know. The result set passes into the caller's
    // ownership. The outcome of Run is not looked at, because a failed run gives no result set and
    // so ends in an empty pointer as well.
    DQE::DQECanned* query = DQE::DQEFactory::GetDQECannedObject(nullptr, name);
    if (!query)
        return nullptr;
    query->Run();
    return std::unique_ptr<DQE::DQEResultSet>(query->GetResultSet());
}

TEST_F(QueryEngine, ACannedQueryReadsTheCompanyAsItIsWhenEachRowIsAskedFor)
{
    for (int day = 1; day <= 4; ++day)
        AddTransaction({.type = TViewType::Invoice, .date = {2024, 3, day}, .amount = Sum(day)});
    AddTransaction({.type = TViewType::Bill, .date = {2024, 3, 5}});

    auto rows = Open("MoneyBarInvoiceDataLoadQuery");
    ASSERT_TRUE(rows);
    // Leaves the place after invoice 2, with 3 and 4 still to come.
    EXPECT_THAT(Read(*rows, 2), ElementsAre(1, 2));

    // Invoice 3 no longer matches because it is paid, 4 is gone, and the new invoice gets number 6
    // because the bill holds 5. The remaining read therefore gives 6 alone.
    ChangeTransaction(3, [](TransactionRecord& invoice) { invoice.paid = true; });
    DeleteTransaction(4);
    SaveTransaction({.type = TViewType::Invoice, .date = {2024, 3, 9}});
    EXPECT_THAT(Read(*rows), ElementsAre(6));
    EXPECT_EQ(rows->GetNextRow(), nullptr);

    // A query opened now sees invoice 3 in its changed state.
    auto paid = Open("MoneyBarPaidDataLoadQuery");
    EXPECT_THAT(Read(*paid), ElementsAre(3));
}

TEST_F(QueryEngine, AQueryOverSeveralTypesGivesThemInTheCompanysOrderAndKeepsItsPlaceAcrossThem)
{
    using enum TViewType;
    // Gives the number and type of the next row, or 0 and None at the end. The type is the third
    // field and the number the fourth, so the type must be read first: each GetNextField call
    // moves the row on.
    const auto next = [](DQE::DQEResultSet& rows) {
        DQE::DQERow* row = rows.GetNextRow();
        if (!row)
            return std::pair(0L, None);
        row->GetFirstField(); // its target, then whether it is a time entry
        row->GetNextField();
        const auto type = static_cast<TViewType>(row->GetNextField()->GetInt());
        return std::pair(static_cast<long>(row->GetNextField()->GetInt()), type);
    };
    // Types of one number come in the order of their codes, whatever the order the query names them in.
    AddTransaction({.recNum = 1, .type = Bill, .paid = true});
    // These two share number 2 on purpose. The charge is added last but expected first, so the
    // order of adding cannot pass for the right one.
    AddTransaction({.recNum = 2, .type = Check});
    AddTransaction({.recNum = 2, .type = CreditCardCharge});
    AddTransaction({.recNum = 3, .type = Bill});
    AddTransaction({.recNum = 4, .type = Invoice});

    auto rows = Open("BillTrackerPaidDataLoadQuery");
    ASSERT_TRUE(rows);
    EXPECT_EQ(next(*rows), std::pair(1L, Bill));
    EXPECT_EQ(next(*rows), std::pair(2L, CreditCardCharge));
    EXPECT_EQ(next(*rows), std::pair(2L, Check));

    AddTransaction({.recNum = 1, .type = Check}); // behind the place
    // It shares number 2 with the check just read but sorts after it, so it lies ahead of the
    // place and must be given.
    AddTransaction({.recNum = 2, .type = BillPaymentCheck});
    ChangeTransaction(
        3, [](TransactionRecord& bill) { bill.paid = true; }, Bill);
    // Added beyond the last number. Together with the bill that has just become paid, it shows
    // that both new and changed records ahead of the place are met. The invoice numbered 4 is
    // skipped, since this query does not take invoices.
    SaveTransaction({.recNum = 5, .type = CreditCardCharge});
    EXPECT_EQ(next(*rows), std::pair(2L, BillPaymentCheck));
    EXPECT_EQ(next(*rows), std::pair(3L, Bill));
    EXPECT_EQ(next(*rows), std::pair(5L, CreditCardCharge));
    EXPECT_EQ(next(*rows), std::pair(0L, None));
}

// Every type of transaction once open, at its code, and once paid, at 100 above it.
TEST_F(QueryEngine, EachCannedQueryGivesTheTypesItListsOpenOrClosedInTheCompanysOrder)
{
    using enum TViewType;
    using Types = std::vector<TViewType>;
    for (ULONG code = 1; code <= 36; ++code)
    {
        // The record number alone then tells type and state: the type of code 4 is record 4 when
        // open and 104 when paid.
        AddTransaction({.recNum = code, .type = static_cast<TViewType>(code)});
        AddTransaction({.recNum = 100 + code, .type = static_cast<TViewType>(code), .paid = true});
    }
    const Types owed = {Invoice, CreditMemo, StatementCharge};
    const Types sales = {Invoice, SalesReceipt, CreditMemo, ReceivePayment, Estimate, StatementCharge};
    const Types checks = {Check, BillPaymentCheck, SalesTaxPaymentCheck, Paycheck, LiabilityCheck, RefundCheck};
    const Types payments = {BillPaymentCheck, BillPaymentCreditCard, Check, CreditCardCharge, APCreditCardRefund};
    Types withOrders = sales;
    withOrders.push_back(SalesOrder);
    // For one query, the types expected among the open records and those expected among the paid.
    // An empty list means that no record in that state may come back.
    struct Case
    {
        const char* query;
        Types open;
        Types paid;
    };
    const Case cases[] = {
        {"MoneyBarDataLoadQuery", withOrders, withOrders},
        {"MoneyBarInvoiceDataLoadQuery", owed, {}},
        {"MoneyBarEstimateDataLoadQuery", {Estimate}, {Estimate}},
        {"MoneyBarSalesOrderDataLoadQuery", {SalesOrder}, {}},
        {"MoneyBarPaidDataLoadQuery",
         {SalesReceipt, ReceivePayment},
         {SalesReceipt, ReceivePayment, Invoice, CreditMemo, StatementCharge}},
        {"BDTInvoiceDataLoadQuery", sales, sales},
        {"BDTCheckDataLoadQuery", checks, checks},
        {"BDTBillsDataLoadQuery", {Bill}, {Bill}},
        {"BDTSalesOrderDataLoadQuery", {SalesOrder}, {SalesOrder}},
        {"BillTrackerUnbilledPODataLoadQuery", {PurchaseOrder}, {}},
        {"BillTrackerOpenBillLoadQuery", {Bill, VendorCredit, ItemReceipt}, {}},
        {"BillTrackerPaidDataLoadQuery",
         payments,
         {BillPaymentCheck, BillPaymentCreditCard, Check, CreditCardCharge, APCreditCardRefund, Bill}},
    };
    for (const Case& item : cases)
    {
        std::vector<LONG> expected;
        for (const TViewType type : item.open)
            expected.push_back(static_cast<LONG>(type));
        for (const TViewType type : item.paid)
            expected.push_back(100 + static_cast<LONG>(type));
        // The lists above are written for reading, not in order of code. Since no two records here
        // share a number, sorting the numbers gives the company's order.
        std::sort(expected.begin(), expected.end());
        auto rows = Open(item.query);
        ASSERT_TRUE(rows) << item.query;
        EXPECT_THAT(Read(*rows), ElementsAreArray(expected)) << item.query;
    }
}

// The result sets share the company's index: one that rebuilds it after a change leaves the other to find its own
// place again before it reads a row, and so does a company emptied under both.
TEST_F(QueryEngine, ResultSetsOpenSideBySideEachFindTheirPlaceAfterAChangeOrAnEmptiedCompany)
{
    for (int bill = 0; bill < 4; ++bill)
        AddTransaction({.type = TViewType::Bill});
    auto open = Open("BillTrackerOpenBillLoadQuery");
    auto all = Open("BDTBillsDataLoadQuery");
    EXPECT_THAT(Read(*open, 1), ElementsAre(1));
    EXPECT_THAT(Read(*all, 1), ElementsAre(1));
    // Both sets stand on bill 1 when bill 3 goes. The second set reads first after the change, and
    // the first must still go on to bill 2, neither repeating nor skipping a row.
    DeleteTransaction(3);
    EXPECT_THAT(Read(*all, 1), ElementsAre(2));
    EXPECT_THAT(Read(*open, 1), ElementsAre(2));

    ClearTransactions();
    EXPECT_EQ(open->GetNextRow(), nullptr);
    EXPECT_EQ(all->GetNextRow(), nullptr);
    // Number 9 lies beyond the place of both sets, so each must find it, although each has just
    // reported that there was nothing more.
    AddTransaction({.recNum = 9, .type = TViewType::Bill});
    EXPECT_THAT(Read(*open), ElementsAre(9));
    EXPECT_THAT(Read(*all), ElementsAre(9));
}

TEST_F(QueryEngine, ATransactionRowCarriesItsFieldsInTheQuerysOrder)
{
    // The name holds a byte outside ASCII and markup characters. The row is expected to carry the
    // customer's record number, in the eighth field, and not this text.
    const int customer = AddCustomer({.name = "Zo\xEB & <Co>"});
    AddTransaction({.type = TViewType::Invoice,
                    .date = {2024, 3, 1},
                    .dueDate = {2024, 3, 31},
                    .number = "INV-7",
                    .name = customer,
                    .amount = Sum(120),
                    .openBalance = Sum(20),
                    .memo = "net 30",
                    .pending = true,
                    .toBeEmailed = true,
                    .emailed = 1'700'000'000});

    auto rows = Open("MoneyBarDataLoadQuery");
    DQE::DQERow* row = rows->GetNextRow();
    ASSERT_TRUE(row);
    std::vector<std::string> fields;
    for (DQE::DQEField* field = row->GetFirstField(); field; field = row->GetNextField())
        fields.push_back(*field->GetString() ? field->GetString() : std::to_string(field->GetInt()));
    // The position of each value is what matters: the due date is tenth, the memo sixteenth, the
    // open balance seventeenth and the transaction's own date eighteenth. Code that steps through
    // the fields by count depends on this order.
    EXPECT_THAT(fields, ElementsAre("1", "0", "4", "1", "120.00", "120.00", "INV-7", std::to_string(customer), "1",
                                    "2024-03-31", "0", "0", "1", "0", "0", "net 30", "20.00", "2024-03-01", "0",
                                    "1700000000", "0", "1"));
}

TEST_F(QueryEngine, BatchDeleteRowsOfChecksCarryTheirAccountAndClearedState)
{
    const int bank = AddAccount({.name = "Checking"});
    AddTransaction({.type = TViewType::Check, .account = bank, .cleared = ClearedState::Cleared});
    AddTransaction({.type = TViewType::Invoice});

    const auto fields = [](const char* name) {
        auto rows = Open(name);
        // Holds copies of the texts, because the result set and its rows are gone once the lambda
        // returns.
        std::vector<std::string> texts;
        DQE::DQERow* row = rows->GetNextRow();
        for (DQE::DQEField* field = row->GetFirstField(); field; field = row->GetNextField())
            texts.push_back(*field->GetString() ? field->GetString() : std::to_string(field->GetInt()));
        return texts;
    };
    const auto check = fields("BDTCheckDataLoadQuery");
    ASSERT_THAT(check, SizeIs(25));
    // The check rows have three fields more than the 22 of the invoice rows, added at the end, so
    // the positions before them stay the same. The account comes by name, not by number.
    EXPECT_THAT(std::vector(check.end() - 3, check.end()), ElementsAre("Checking", "2", "0"));
    EXPECT_THAT(fields("BDTInvoiceDataLoadQuery"), SizeIs(22));
}

TEST_F(QueryEngine, AnUnknownOrFailingCannedQueryGivesNoRows)
{
    EXPECT_EQ(DQE::DQEFactory::GetDQECannedObject(nullptr, "NoSuchQuery"), nullptr);

    // The fault strikes at Run, so the factory still gives a query object. The run then reports
    // failure, and no result set is to be had.
    Fail("DQE::DQECanned::Run");
    DQE::DQECanned* query = DQE::DQEFactory::GetDQECannedObject(nullptr, "MergeVendorsDataLoadQuery");
    ASSERT_TRUE(query);
    EXPECT_FALSE(query->Run().Succeeded());
    EXPECT_EQ(query->GetResultSet(), nullptr);
}

TEST_F(QueryEngine, AdHocQueriesFilterCountAndSortWithBoundValues)
{
    const int vendor = AddVendor({.name = "Acme"});
    const int other = AddVendor({.name = "Other"});
    AddTransaction({.type = TViewType::Bill, .date = {2024, 1, 10}, .name = vendor});
    AddTransaction({.type = TViewType::Bill, .date = {2024, 5, 2}, .name = vendor, .lines = {{.name = other}}});
    AddTransaction({.type = TViewType::Check, .date = {2023, 12, 1}, .name = vendor});
    AddTransaction({.type = TViewType::Bill, .date = {2024, 2, 1}, .name = other});

    // Counts the vendor's transactions between two dates. No type is chosen with SetTrans, so
    // checks count as well as bills.
    const auto count = [&](DateType32 from, DateType32 to) {
        DQEWrapper query(true);
        query.SetSelect(0x20349, DQE::AggregationType::Count);
        const auto s1 = query.SetStatement(0x20753, SelectOp::Equal, vendor);
        const auto s2 = query.SetStatement(0x206F8, SelectOp::AtLeast, from);
        const auto s3 = query.SetStatement(0x206F8, SelectOp::AtMost, to);
        const auto s4 = query.SetStatement(0x20349, SelectOp::Equal, true);
        // The conditions are nested from the right here and from the left in the lambda further
        // down. Both shapes must mean that all of them hold.
        query.SetStatement(s1, SelectOp::And,
                           query.SetStatement(s4, SelectOp::And, query.SetStatement(s2, SelectOp::And, s3)));
        EXPECT_TRUE(query.DoQuery().Succeeded());
        return query.GetInt(query.First(), 0);
    };
    EXPECT_EQ(count({2024, 1, 1}, {2024, 12, 31}), 2);
    // A range of a single day finds the bill of that day, so both bounds are inclusive.
    EXPECT_EQ(count({2024, 1, 10}, {2024, 1, 10}), 1);
    // The earlier start brings in the check of December 2023 beside the two bills. The bill of the
    // other vendor stays out throughout.
    EXPECT_EQ(count({2022, 1, 1}, {2024, 12, 31}), 3);

    const auto dated = [&](DQE::SortDirection direction) {
        DQEWrapper query;
        query.SetSelect(0x206FA);
        // The maximum is taken within each group of the plain selection. Ascending order then puts
        // December 2023 in the first row, which could not happen if all the vendor's transactions
        // fell into one group, whose maximum is May 2024.
        query.SetSelect(0x206F8, DQE::AggregationType::Max);
        const auto s1 = query.SetStatement(0x20753, SelectOp::Equal, vendor);
        // The word NULL, passed as text with IsNot, asks for rows that have a date at all.
        const auto s2 = query.SetStatement(0x206F8, SelectOp::IsNot, "NULL");
        const auto s3 = query.SetStatement(0x20349, SelectOp::Equal, true);
        query.SetStatement(query.SetStatement(s3, SelectOp::And, s2), SelectOp::And, s1);
        query.SetSorting(0x206F8, direction);
        EXPECT_TRUE(query.DoQuery().Succeeded());
        return query.GetDateType(query.First(), 1);
    };
    EXPECT_EQ(dated(DQE::SortDirection::Ascending), DateType32(2023, 12, 1));
    EXPECT_EQ(dated(DQE::SortDirection::Descending), DateType32(2024, 5, 2));
}

TEST_F(QueryEngine, DepositLinesAreTheTargetsOfDeposits)
{
    const int vendor = AddVendor({.name = "Acme"});
    AddTransaction({.type = TViewType::Deposit, .date = {2024, 3, 2}, .lines = {{.name = vendor}, {.name = vendor}}});
    // The line of this bill names the vendor too, so a count of 3 would mean that the query was
    // not held to deposits.
    AddTransaction({.type = TViewType::Bill, .date = {2024, 3, 3}, .lines = {{.name = vendor}}});

    DQEWrapper query;
    query.SetSelect(0x480349, DQE::AggregationType::Count);
    query.SetTrans(static_cast<unsigned int>(-9973));
    const auto s1 = query.SetStatement(0x480753, SelectOp::Equal, vendor);
    // Leaves out the deposit itself and keeps its two lines, which gives the expected 2.
    query.SetStatement(s1, SelectOp::And, query.SetStatement(0x480349, SelectOp::NotEqual, true));
    ASSERT_TRUE(query.DoQuery().Succeeded());
    EXPECT_EQ(query.GetInt(query.First(), 0), 2);
}

TEST_F(QueryEngine, JoinsAndGroupedSumsTotalEachGroup)
{
    const int ada = AddVendor({.name = "Ada"});
    const int bob = AddVendor({.name = "Bob"});
    AddTransaction({.type = TViewType::Bill, .name = ada, .amount = Sum(10)});
    AddTransaction({.type = TViewType::Bill, .name = ada, .amount = Sum(5)});
    AddTransaction({.type = TViewType::Bill, .name = bob, .amount = Sum(7)});

    DQEWrapper query(true);
    query.SetTrans(2);
    query.SetSelect(0x20753);
    query.SetSelect(0x2006B, DQE::AggregationType::Sum);
    // Each bill against each target of the same transaction: itself only.
    const auto same = query.SetStatement(0x206FA, SelectOp::Equal, DQE::Column{0x4806FA});
    // With each bill matched once, Ada's 10 and 5 make 15. A second match for a bill would add its
    // amount again.
    query.SetStatement(same, SelectOp::And, query.SetStatement(0x480349, SelectOp::Equal, true));
    // Ada was added first and has the lower number, so her group is the first row and Bob's the
    // second.
    query.SetSorting(0x20753, DQE::SortDirection::Ascending);
    ASSERT_TRUE(query.DoQuery().Succeeded());
    const DQE::ResultRow* first = query.First();
    EXPECT_EQ(query.GetInt(first, 0), ada);
    EXPECT_EQ(query.GetBalType(first, 1), Sum(15));
    const DQE::ResultRow* second = query.Next();
    EXPECT_EQ(query.GetBalType(second, 1), Sum(7));
    EXPECT_EQ(query.Next(), nullptr);
}

TEST_F(QueryEngine, AValueIsComparedAsAValueNeverAsSql)
{
    AddVendor({.name = "Acme"});
    AddTransaction({.type = TViewType::Bill, .name = 1});

    DQEWrapper query;
    query.SetSelect(0x206FA);
    // Pasted into SQL this would match every row, and cut down to its leading 1 it would match the
    // bill, whose name is 1. Compared as one value it matches nothing, so the query succeeds with
    // no rows.
    query.SetStatement(0x20753, SelectOp::Equal, "1 OR 1 = 1");
    ASSERT_TRUE(query.DoQuery().Succeeded());
    EXPECT_FALSE(query.ResultExists());
}

TEST_F(QueryEngine, AnUnknownFieldOrAFaultFailsTheQuery)
{
    // True when the query fails and also leaves nothing to read, neither a result nor a first row.
    const auto fails = [](unsigned int field) {
        DQEWrapper query;
        query.SetSelect(field);
        return !query.DoQuery().Succeeded() && !query.ResultExists() && !query.First();
    };
    // The two unknown columns differ in kind: the first has an unknown low part under the familiar
    // 0x2, the second the familiar 0x06FA under an unknown upper part.
    EXPECT_TRUE(fails(0x20999));
    EXPECT_TRUE(fails(0x7706FA));
    // Comes last because the fault is not cleared in this test. The field that follows is a good
    // one, used by other tests here, so its failure comes from the fault.
    Fail("DQEWrapper::DoQuery");
    EXPECT_TRUE(fails(0x206FA));
}

} // namespace
