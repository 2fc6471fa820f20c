// The average monthly payroll cost report of a company whose employees are paid weekly through 2020, at 200 and at
// 2,000 employees: the time per paycheck line should not grow with the company.

#include "bench/Figures.h"
#include "bench/WeeklyPayroll.h"
#include "platform/windows/Bstr.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Transactions.h"
#include "tessara/payroll.h"

#include <benchmark/benchmark.h>

using namespace standin;

namespace {

// Each employee is paid on Fridays of 2020.
std::int64_t OpenAvgCostCompany(std::int64_t employees)
{
    return OpenWeeklyPayroll(employees, DateType32(2020, 1, 3), DateType32(2020, 12, 31));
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

// One report is one iteration of up to several seconds, and a burst of other work on the machine in any of them slows
// it: two repetitions in each of the bench's processes give the fastest a fair chance of a quiet run at either size.
BENCHMARK(AvgCostReport)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);

const Figure kGrowth("avgcost.growth", 1.3, [](const Results& results) {
    const auto perLine = [&](const char* name) { return results.Seconds(name) / results.Counter(name, "lines"); };
    return perLine("AvgCostReport/2000") / perLine("AvgCostReport/200");
});

} // namespace
