/*
 * Times the listing of a period's intercompany transactions as JSON, against a floor that writes
 * the same objects from a property tree. Both benchmarks fill the library afresh through
 * FillTheLibrary. PeriodText then fetches the reply outside the timing, for one to count its rows
 * and for the other to take its objects from.
 */
#include "bench/JsonFloor.h"
#include "bench/LargeCompany.h"
#include "platform/host/InterCompanyLib/MultiEntityDriver.h"
#include "platform/windows/Heaps.h"
#include "standin/control/Calls.h"
#include "standin/control/Clock.h"
#include "standin/control/Company.h"
#include "standin/control/InterCompany.h"
#include "tessara/company_controls.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// Set as the current day, so that the rows' dates fall within the period whenever the bench is
// run.
constexpr DateType32 kToday{2024, 3, 15};

// Nine rows in ten are target entries of checks, journal entries and bills dated within the period, the tenth a
// rejected transaction.
void FillTheLibrary(std::int64_t rows)
{
    EmptyCompany();
    standin::OpenCompany();
    standin::SetToday(kToday);
    std::vector<standin::TargetEntry> entries;
    // The type and the state below both follow row % 3, so they go in pairs: type 3 with state 0,
    // 8 with 1 and 9 with 2.
    constexpr short kTypes[] = {3, 8, 9};
    for (std::int64_t row = 0; row < rows; ++row)
    {
        // Rows 9, 19, 29 and so on are left to the loop at the end, which keeps the total at the
        // number asked for.
        if (row % 10 == 9)
            continue;
        const std::string number = std::to_string(row);
        // The dates go back 19 days at most, to February 25, well inside the 30 days that the
        // benchmarks ask for.
        entries.push_back({.txnId = static_cast<LONG>(row + 1),
                           .txnType = kTypes[row % 3],
                           .state = static_cast<short>(row % 3),
                           .partnerRealm = "91303500" + std::to_string(row % 50),
                           .companyName = "Caf\xE9 Kestrel " + std::to_string(row % 50),
                           .requestId = "REQ-" + number,
                           .amount = std::to_string(100 + row % 9973) + ".25",
                           .toName = "Timber Supply " + std::to_string(row % 400),
                           .dueFrom = "Due from Kestrel",
                           .dueTo = "Due to Kestrel",
                           .expenseAccount = "Materials",
                           .date = DateSub(kToday, static_cast<LONG>(row % 20))});
    }
    standin::AddTargetEntries(entries);
    // The types take turns: row 9 is saved with type 3, row 19 with 9, row 29 with 3 again.
    for (std::int64_t row = 9; row < rows; row += 10)
        MultiEntityDriver::SaveRejectedTransaction("91303500" + std::to_string(row % 50), row % 20 == 9 ? 3 : 9,
                                                   "REJ-" + std::to_string(row), "40.00", "Timber Supply");
}

std::string PeriodText()
{
    int status = 0;
    char* text = GetTxnListForPeriodInJSON(status, 30);
    // A failed call gives an empty text, in which no rows are counted, so the benchmark reports an
    // error rather than a time.
    std::string copy = text && status == 1 ? text : "";
    LocalFree(text);
    return copy;
}

std::size_t CountObjects(const std::string& json)
{
    std::size_t objects = 0;
    // The quotes are part of the search, so that only the whole key is found, once for each
    // object.
    for (std::size_t at = json.find("\"txnId\""); at != std::string::npos; at = json.find("\"txnId\"", at + 1))
        ++objects;
    return objects;
}

void PeriodList(benchmark::State& state)
{
    FillTheLibrary(state.range());
    for (auto _ : state)
    {
        int status = 0;
        char* text = GetTxnListForPeriodInJSON(status, 30);
        benchmark::DoNotOptimize(text);
        LocalFree(text);
    }
    if (CountObjects(PeriodText()) != static_cast<std::size_t>(state.range()))
        state.SkipWithError("rows are missing");
}

// The same document built and written by the property tree alone.
void PeriodFloor(benchmark::State& state)
{
    FillTheLibrary(state.range());
    // Taken from the bridge's own reply, so that both sides write the same contents.
    const std::vector<ReadyObject> objects = ReadyObjectsOf(PeriodText(), "txnList");
    WriteReadyObjects(state, objects, "txnList");
    if (objects.size() != static_cast<std::size_t>(state.range()))
        state.SkipWithError("rows are missing");
}

BENCHMARK(PeriodList)->Apply(AtBothSizes);
// Run at the larger size alone, the only one that the comparison with the floor reads.
BENCHMARK(PeriodFloor)->Arg(100'000)->Unit(benchmark::kMillisecond)->Repetitions(5);

const Figure kGrowth("intercompany.period.growth", 1.3, GrowthOf("PeriodList"));

const Figure kVersusFloor("intercompany.period.vs_floor", 1.5, [](const Results& results) {
    return results.Seconds("PeriodList/100000") / results.Seconds("PeriodFloor/100000");
});

} // namespace
