// The average monthly payroll cost report of a company whose employees are paid weekly through 2020, at 200 and at
// 2,000 employees: the time per paycheck line should not grow with the company.

#include "bench/Figures.h"
#include "platform/windows/Bstr.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Transactions.h"
#include "tessara/payroll.h"

#include <benchmark/benchmark.h>

using namespace standin;

namespace {

constexpr int kLinesPerCheck = 3;

// Each employee is paid on Fridays of 2020: 40 hours, a tax and a contribution.
std::int64_t OpenAvgCostCompany(std::int64_t employees)
{
    static std::int64_t opened = 0;
    static std::int64_t lines = 0;
    if (opened == employees)
        return lines;
    StopJournalling();
    ClearTransactions();
    ClearLists();
    const int hourly = AddPayItem({.name = "Hourly", .itemType = 1});
    const int tax = AddPayItem({.name = "Unemployment", .itemType = 8});
    const int health = AddPayItem({.name = "Health", .itemType = 5, .trackingType = 70});
    lines = 0;
    for (int index = 0; index < employees; ++index)
    {
        const int employee = AddEmployee({.name = "Employee " + std::to_string(index), .firstName = "Ann"});
        for (DateType32 friday(2020, 1, 3); friday.GetFullYear() == 2020; friday = DateAdd(friday, 7))
        {
            TransactionRecord check{.type = TViewType::Paycheck, .date = friday, .name = employee};
            check.payPeriodStart = DateSub(friday, 6);
            check.payPeriodEnd = friday;
            check.lines.resize(kLinesPerCheck);
            check.lines[0].payItem = hourly;
            check.lines[0].amount = BalType::FromCents(80000 + index);
            check.lines[0].seconds = BalType::FromCents(40 * 3600 * 100);
            check.lines[1].payItem = tax;
            check.lines[1].amount = BalType::FromCents(480);
            check.lines[2].payItem = health;
            check.lines[2].amount = BalType::FromCents(5000);
            AddTransaction(std::move(check));
            lines += kLinesPerCheck;
        }
    }
    OpenCompany();
    opened = employees;
    return lines;
}

void AvgCostReport(benchmark::State& state)
{
    const std::int64_t lines = OpenAvgCostCompany(state.range());
    BSTR request = SysAllocString(LR"({"periodStartDate":"01/01/2020","periodEndDate":"12/31/2020"})");
    UINT size = 0;
    for (auto _ : state)
    {
        wchar_t* report = nullptr;
        GetLoanEligibilityDetails(request, report);
        size = SysStringLen(report);
        SysFreeString(report);
    }
    SysFreeString(request);
    if (size == 0)
        state.SkipWithError("no report");
    state.counters["lines"] = static_cast<double>(lines);
}

BENCHMARK(AvgCostReport)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

const Figure kGrowth("avgcost.growth", 1.3, [](const Results& results) {
    const auto perLine = [&](const char* name) { return results.Seconds(name) / results.Counter(name, "lines"); };
    return perLine("AvgCostReport/2000") / perLine("AvgCostReport/200");
});

} // namespace
