// Any two texts as the dates of the calendar window's load: the window is given the company's checks dated from the
// first to the last, each once, when both texts read as dates, and nothing at all when either does not.
//
// The input is a byte giving the first text's share of the rest, then the two texts.

#include "fuzz/Require.h"
#include "src/foundation/Dates.h"
#include "standin/control/Calendar.h"
#include "standin/control/Callbacks.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Log.h"
#include "standin/control/Transactions.h"
#include "tessara/centres.h"

#include <algorithm>

namespace {

constexpr DateType32 kChecks[] = {{1999, 12, 31}, {2024, 2, 29}, {2024, 3, 1}, {2024, 3, 15}, {2038, 1, 19}};

struct Calendar
{
    Calendar()
    {
        standin::StopJournalling();
        for (const DateType32 date : kChecks)
            standin::AddTransaction({.type = TViewType::Check, .date = date});
        standin::OpenCompany();
        Require(LaunchMorvCalendar(nullptr, 1, 2, 300, 400) != nullptr);
    }
};

std::size_t ChecksBetween(DateType32 start, DateType32 end)
{
    return std::count_if(std::begin(kChecks), std::end(kChecks),
                         [&](DateType32 date) { return !(date < start) && !(end < date); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Calendar calendar;
    const auto [firstText, lastText] = TwoTextsOf(data, size);
    const std::string first = std::string(firstText).c_str();
    const std::string last = std::string(lastText).c_str();
    standin::The<standin::Calendar>() = {};
    // A row that cannot be read fails an assertion, which the log keeps even while the journal is off.
    standin::The<standin::Log>() = {};

    standin::CallBack("RegisterForMorvCalendarLoadCalendarDataCommand", first, last);

    const auto start = ParseIsoDate(WideFromAnsi(first).c_str());
    const auto end = ParseIsoDate(WideFromAnsi(last).c_str());
    const std::size_t shown = standin::The<standin::Calendar>().entered.count;
    Require(shown == (start && end ? ChecksBetween(*start, *end) : 0));
    return 0;
}
