// The forgiveness report of a company whose employees are paid weekly for three years, at 200 and at 2,000 employees,
// against its floor: the same three queries read to their last row, and the property-tree writer writing the finished
// report.

#include "bench/Allocations.h"
#include "bench/Figures.h"
#include "bench/WeeklyPayroll.h"
#include "platform/host/ToolsLib/DQEWrapper.h"
#include "platform/windows/Bstr.h"
#include "src/foundation/Json.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Lists.h"
#include "standin/control/Payroll.h"
#include "standin/control/Transactions.h"
#include "tessara/payroll.h"

#include <benchmark/benchmark.h>

#include <sstream>

using namespace standin;

namespace {

wchar_t kRequest[] = LR"({"fteData":[{"periodStartDate":"01/01/2020","periodEndDate":"12/31/2020"}],)"
                     LR"("forgivenessData":[{"periodStartDate":"04/01/2020","periodEndDate":"05/26/2020"}]})";

// Each employee is paid on Fridays from 4 January 2019 to 31 December 2021.
std::int64_t OpenPayrollCompany(std::int64_t employees)
{
    const std::int64_t lines =
        OpenWeeklyPayroll(employees, DateType32(2019, 1, 4), DateType32(2021, 12, 31), [](int employee, int index) {
            The<Payroll>().socialSecurityNumbers[employee] = "123-45-" + std::to_string(1000 + index % 9000);
        });
    SetSwitch("Payroll", "IsForgivenessAPIAvailable");
    Script("NetworkCalls::sendCommand", 0, {"No data found"});
    return lines;
}

std::string Report()
{
    wchar_t* report = nullptr;
    GetPPPForgivenessFTEDetails(kRequest, report);
    std::string text;
    for (const wchar_t* at = report; at && *at; ++at)
        text += static_cast<char>(*at);
    SysFreeString(report);
    return text;
}

// The queries of the report, each read to its last row.
void RunQueries()
{
    DQEWrapper employees(true);
    employees.SetTrans(77);
    employees.SetTrans(46);
    for (const unsigned int field : {0x4D01EBu, 0x4D0400u, 0x2E0245u, 0x2E039Bu})
        employees.SetSelect(field);
    employees.SetStatement(0x4D01EB, DQE::SelectOp::Equal, DQE::Column{0x2E0401});
    for (DQEWrapper* query : {&employees})
        if (query->DoQuery().Succeeded())
            for (const DQE::ResultRow* row = query->First(); row; row = query->Next())
                benchmark::DoNotOptimize(query->GetString(row, 1));

    for (const auto& [line, head, date, selections] :
         {std::tuple(254u, 253u, 0xFD06F8u,
                     std::vector<unsigned int>{0xFE01EB, 0xFE006B, 0xFE0291, 0x100071C, 0xFD0466, 0xFD0467, 0x10006B3,
                                               0xFD06FA, 0xFD06F8, 0x1000400}),
          std::tuple(248u, 247u, 0xF7047Fu,
                     std::vector<unsigned int>{0xF801EB, 0xF8006B, 0xF80291, 0x100071C, 0xF70466, 0xF70467, 0x10006B3,
                                               0xF806FA, 0xF7047F, 0x1000400, 0xF70709})})
    {
        DQEWrapper query(true);
        query.SetTrans(256);
        query.SetTrans(line);
        query.SetTrans(head);
        for (const unsigned int field : selections)
            query.SetSelect(field);
        const unsigned int lineKind = line << 16;
        const unsigned int headKind = head << 16;
        auto all = query.SetStatement(lineKind | 0x483, DQE::SelectOp::Equal, DQE::Column{0x1000483});
        const auto also = [&](DQE::Statement next) { all = query.SetStatement(all, DQE::SelectOp::And, next); };
        also(query.SetStatement(lineKind | 0x6FA, DQE::SelectOp::Equal, DQE::Column{headKind | 0x6FA}));
        also(query.SetStatement(lineKind | 0x31A, DQE::SelectOp::Equal, false));
        also(query.SetStatement(0x10002E5, DQE::SelectOp::Equal, false));
        also(query.SetStatement(lineKind | 0x11B, DQE::SelectOp::NotEqual, 2u));
        also(query.SetStatement(date, DQE::SelectOp::AtLeast, DateType32(2019, 1, 1)));
        also(query.SetStatement(date, DQE::SelectOp::AtMost, DateType32(2021, 12, 31)));
        if (query.DoQuery().Succeeded())
            for (const DQE::ResultRow* row = query.First(); row; row = query.Next())
                benchmark::DoNotOptimize(query.GetBalType(row, 1));
    }
}

void PppReport(benchmark::State& state)
{
    const std::int64_t lines = OpenPayrollCompany(state.range());
    std::size_t size = 0;
    for (auto _ : state)
        size = Report().size();
    if (size == 0)
        state.SkipWithError("no report");
    state.counters["lines"] = static_cast<double>(lines);
}

void PppFloor(benchmark::State& state)
{
    OpenPayrollCompany(state.range());
    const boost::property_tree::ptree finished = ReadJson(Report());
    for (auto _ : state)
    {
        RunQueries();
        benchmark::DoNotOptimize(WriteJson(finished, false));
    }
}

// Peak bytes of the export over those of the floor, in one pass each; the caller's BSTR is part of the export's.
void PppMemory(benchmark::State& state)
{
    OpenPayrollCompany(state.range());
    const boost::property_tree::ptree finished = ReadJson(Report());
    double ratio = 0;
    for (auto _ : state)
    {
        allocations::ResetPeak();
        wchar_t* text = nullptr;
        GetPPPForgivenessFTEDetails(kRequest, text);
        const auto report = static_cast<double>(allocations::PeakSinceReset());
        SysFreeString(text);
        allocations::ResetPeak();
        RunQueries();
        benchmark::DoNotOptimize(WriteJson(finished, false));
        ratio = report / static_cast<double>(allocations::PeakSinceReset());
    }
    state.counters["ratio"] = ratio;
}

// One report is one iteration of up to several seconds, and a burst of other work on the machine in any of them slows
// it: two repetitions in each of the bench's processes give the fastest a fair chance of a quiet run at either size.
BENCHMARK(PppReport)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
BENCHMARK(PppFloor)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);
BENCHMARK(PppMemory)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(1);

const Figure kGrowth("ppp.growth", 1.3, [](const Results& results) {
    const auto perLine = [&](const char* name) { return results.Seconds(name) / results.Counter(name, "lines"); };
    return perLine("PppReport/2000") / perLine("PppReport/200");
});
const Figure kFloor("ppp.vs_floor", 1.5, [](const Results& results) {
    return results.Seconds("PppReport/2000") / results.Seconds("PppFloor/2000");
});
const Figure kMemory("ppp.memory", 1.5,
                     [](const Results& results) { return results.Counter("PppMemory/2000", "ratio"); });

} // namespace
