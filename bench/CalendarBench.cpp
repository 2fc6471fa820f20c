/*
 * Times the loading of the calendar from a company whose transactions make one row each. Beside it
 * runs a floor that formats the fields of as many rows and copies them into BSTRs, with no
 * calendar involved. The two figures limit how the load grows with the company and how many times
 * the floor's time it may take.
 */
#include "bench/LargeCompany.h"
#include "platform/windows/Bstr.h"
#include "standin/control/Calendar.h"
#include "standin/control/Callbacks.h"
#include "standin/control/Transactions.h"
#include "tessara/centres.h"

#include <cstdio>

using namespace standin;

namespace {

// None of these types is ever due, so each transaction makes one row.
void OpenCompanyOfOneRowEach(std::int64_t count)
{
    OpenLargeCompany(count, {TViewType::SalesReceipt, TViewType::Check, TViewType::Estimate});
}

void CalendarLoad(benchmark::State& state)
{
    OpenCompanyOfOneRowEach(state.range());
    LaunchMorvCalendar(nullptr, 0, 0, 800, 600);
    // Emptied after the launch, so that the count takes in the timed loads alone. It adds up over
    // the iterations: three loads of 10,000 rows must leave 30,000.
    The<Calendar>() = {};
    for (auto _ : state)
        CallBack("RegisterForMorvCalendarLoadCalendarDataCommand", "2024-03-01", "2024-03-31");
    MorvCalendarDataMgr::TerminateDataChangeListener();
    if (static_cast<std::int64_t>(The<Calendar>().entered.count) != state.iterations() * state.range())
        state.SkipWithError("rows are missing");
}

// Keeps a row's fourteen strings alive together before freeing them. The span's fixed size turns a
// row with another number of fields into a compile error.
void AllocateAndFree(std::span<const char* const, 14> fields)
{
    BSTR texts[fields.size()];
    for (std::size_t field = 0; field < fields.size(); ++field)
    {
        const int length = static_cast<int>(std::strlen(fields[field]));
        // With a null source the characters are left unset but the terminator is written, so the
        // conversion needs to fill in only the text. An empty field has length 0: nothing is
        // converted, and the string is already empty.
        texts[field] = SysAllocStringLen(nullptr, length);
        MultiByteToWideChar(CP_ACP, 0, fields[field], length, texts[field], length);
    }
    for (const BSTR text : texts)
        SysFreeString(text);
}

// The least that any bridge must do for the same rows.
void CalendarFloor(benchmark::State& state)
{
    OpenCompanyOfOneRowEach(state.range());
    char id[16], amount[32], balance[32], date[24], due[24];
    // Takes the array by reference, so that sizeof gives the size of the buffer and not that of a
    // pointer.
    const auto print = [](auto& text, DateType32 day) {
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.GetFullYear(), day.GetMonth(), day.GetDay());
    };
    for (auto _ : state)
    {
        for (const auto& [key, record] : AllTransactions())
        {
            std::snprintf(id, sizeof id, "%u", record->recNum);
            std::snprintf(amount, sizeof amount, "%0.2f", Bal2Double(record->amount));
            std::snprintf(balance, sizeof balance, "%0.2f", Bal2Double(record->OpenBalance()));
            print(date, record->date);
            print(due, record->dueDate);
            const char* fields[] = {"ESTIMATE",
                                    id,
                                    record->number.c_str(),
                                    "Timber Supply 100",
                                    amount,
                                    balance,
                                    date,
                                    due,
                                    "555-0100",
                                    "Open",
                                    "",
                                    "",
                                    "",
                                    ""};
            AllocateAndFree(fields);
        }
    }
}

BENCHMARK(CalendarLoad)->Apply(AtBothSizes);
BENCHMARK(CalendarFloor)->Arg(100'000)->Unit(benchmark::kMillisecond);

const Figure kGrowth("calendar.growth", 1.3, GrowthOf("CalendarLoad"));
const Figure kFloor("calendar.vs_floor", 2, [](const Results& results) {
    return results.Seconds("CalendarLoad/100000") / results.Seconds("CalendarFloor/100000");
});

} // namespace
