// The query engine over the company's payroll, as the payroll reports ask it: lines joined to their items, sums
// grouped by the other selections, bounds that include their dates, and the engine's own ways with odd questions.

#include "platform/host/ToolsLib/DQEWrapper.h"
#include "tests/payroll/PayrollCompany.h"
#include "tests/support/HostTest.h"

#include <map>

namespace {

using namespace payroll_test;
using DQE::Column;
using DQE::SelectOp;
using PayrollQueries = HostTest;

// The part above the low sixteen bits matches a number given to SetTrans below: 0xFE is 254 and
// 0x100 is 256. kLineRate has 3 there, which is not among them.
constexpr unsigned int kLineAmount = 0xFE006B;
constexpr unsigned int kLineEmployee = 0xFE01EB;
constexpr unsigned int kLineItem = 0xFE0483;
constexpr unsigned int kLineDate = 0xFE06F8;
constexpr unsigned int kItem = 0x1000483;
constexpr unsigned int kItemType = 0x100071C;
constexpr unsigned int kLineRate = 0x30519; // of a record kind that the query does not choose

struct Payroll
{
    // Member initializers run before this body, in the order of declaration, so the items and
    // employees have been added by the time the company is opened.
    Payroll() { OpenCompany(); }

    int wage = AddPayrollItem("Wage", 1, 0);
    int bonus = AddPayrollItem("Bonus", 4, 0);
    int tax = AddPayrollItem("Unemployment", 8, 0);
    int ada = AddPayrollEmployee("Ada Byron", "123-45-6789");
    int bo = AddPayrollEmployee("Bo Nix", "987-65-4321");
};

// The sums of the lines dated from `start` to `end`, by employee and item type, leaving out type 4 as the text "4".
std::map<std::pair<int, int>, double> SumsByEmployeeAndType(DateType32 start, DateType32 end, bool withRate = false)
{
    DQEWrapper query(true);
    query.SetTrans(256);
    query.SetTrans(254);
    query.SetSelect(kLineAmount, DQE::AggregationType::Sum);
    query.SetSelect(kLineEmployee);
    query.SetSelect(kItemType);
    if (withRate)
        query.SetSelect(kLineRate);
    // Joins each line to its own item. Each SetStatement returns a handle that the next one
    // combines, and the last combination, holding all four conditions, needs no handle kept.
    auto all = query.SetStatement(kLineItem, SelectOp::Equal, Column{kItem});
    all = query.SetStatement(all, SelectOp::And, query.SetStatement(kItemType, SelectOp::NotEqual, "4"));
    all = query.SetStatement(all, SelectOp::And, query.SetStatement(kLineDate, SelectOp::AtLeast, start));
    query.SetStatement(all, SelectOp::And, query.SetStatement(kLineDate, SelectOp::AtMost, end));
    std::map<std::pair<int, int>, double> sums;
    EXPECT_TRUE(query.DoQuery().Succeeded());
    for (const DQE::ResultRow* row = query.First(); row; row = query.Next())
    {
        // Columns are numbered in the order of the SetSelect calls: 0 is the sum, 1 the employee,
        // 2 the item type and 3 the rate when it is asked for.
        sums[{query.GetInt(row, 1), query.GetSmallInt(row, 2)}] += Bal2Double(query.GetBalType(row, 0));
        if (withRate)
        {
            EXPECT_EQ(query.GetBalType(row, 3).flags, BalType::kEmpty) << "the rate's kind was never chosen";
        }
    }
    return sums;
}

TEST_F(PayrollQueries, LinesAreSummedByTheOtherSelectionsWithinInclusiveBounds)
{
    const Payroll payroll;
    AddPaycheck(payroll.ada, {2020, 4, 3}, {2020, 3, 28}, {2020, 4, 3},
                {{payroll.wage, 80000}, {payroll.bonus, 5000}, {payroll.tax, 480}});
    AddPaycheck(payroll.ada, {2020, 4, 10}, {2020, 4, 4}, {2020, 4, 10}, {{payroll.wage, 80000}, {payroll.tax, 480}});
    AddPaycheck(payroll.bo, {2020, 4, 17}, {2020, 4, 4}, {2020, 4, 17}, {{payroll.wage, 200000}});
    // Differs from the check before it in its first date, the 18th, though its last date is still
    // the 17th. It must stay out, which shows that the first date is the one the bounds test.
    AddPaycheck(payroll.bo, {2020, 4, 18}, {2020, 4, 4}, {2020, 4, 17}, {{payroll.wage, 1}});

    const auto sums = SumsByEmployeeAndType({2020, 4, 3}, {2020, 4, 17});
    // Ada's two wages of 80000 cents make 1600.0 and her two tax lines of 480 make 9.6. Her checks
    // of the 3rd and Bo's of the 17th lie exactly on the bounds.
    const std::map<std::pair<int, int>, double> expected = {
        {{payroll.ada, 1}, 1600.0}, {{payroll.ada, 8}, 9.6}, {{payroll.bo, 1}, 2000.0}};
    EXPECT_EQ(sums, expected) << "both bounds in, the bonus of type 4 out, the 18th out";
    EXPECT_EQ(SumsByEmployeeAndType({2020, 4, 3}, {2020, 4, 17}, true), expected)
        << "a field of a kind the query did not choose joins nothing";
}

TEST_F(PayrollQueries, AFailedQueryGivesNoRows)
{
    const Payroll payroll;
    AddPaycheck(payroll.ada, {2020, 4, 3}, {2020, 3, 28}, {2020, 4, 3}, {{payroll.wage, 80000}});
    DQEWrapper query(true);
    query.SetTrans(254);
    query.SetSelect(kLineAmount);
    ASSERT_TRUE(query.DoQuery().Succeeded());
    EXPECT_TRUE(query.ResultExists());
    // The same query has just succeeded, so the failure must also take away the rows it already
    // held.
    Fail("DQEWrapper::DoQuery");
    EXPECT_FALSE(query.DoQuery().Succeeded());
    EXPECT_FALSE(query.ResultExists());
    EXPECT_EQ(query.First(), nullptr);

    // Without this the next query would fail from the injected fault, and the unknown column would
    // prove nothing.
    ClearFaults();
    DQEWrapper unknown(true);
    unknown.SetTrans(254);
    unknown.SetSelect(0xFE7777);
    EXPECT_FALSE(unknown.DoQuery().Succeeded()) << "a column that the kind does not have";
    EXPECT_EQ(unknown.First(), nullptr);
}

} // namespace
