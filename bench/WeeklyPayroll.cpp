/*
 * Fills a company with employees and a three-line paycheck for each of their Fridays, and
 * remembers in statics what it built last. A later call reuses that company only if the arguments
 * and the company's mark both still match.
 */
#include "bench/WeeklyPayroll.h"

#include "bench/LargeCompany.h"

#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Transactions.h"

#include <string>
#include <tuple>

using namespace standin;

std::int64_t OpenWeeklyPayroll(std::int64_t employees, DateType32 first, DateType32 last,
                               const std::function<void(int employee, int index)>& prepare)
{
    constexpr int kLinesPerCheck = 3;
    static std::tuple<std::int64_t, ULONG, ULONG> opened;
    static CompanyMark mark;
    static std::int64_t lines = 0;
    const auto wanted = std::tuple(employees, first.AsULong(), last.AsULong());
    // The mark catches a company changed by other code since. `prepare` is not compared, so it
    // does not run on this path.
    if (opened == wanted && mark == MarkCompany())
        return lines;
    EmptyCompany();
    const int hourly = AddPayItem({.name = "Hourly", .itemType = 1});
    const int tax = AddPayItem({.name = "Unemployment", .itemType = 8});
    const int health = AddPayItem({.name = "Health", .itemType = 5, .trackingType = 70});
    lines = 0;
    for (int index = 0; index < employees; ++index)
    {
        const int employee = AddEmployee({.name = "Employee " + std::to_string(index), .firstName = "Ann"});
        if (prepare)
            prepare(employee, index);
        // Steps by whole weeks from `first`, which must itself be a Friday; `last` is included.
        for (DateType32 friday = first; friday <= last; friday = DateAdd(friday, 7))
        {
            TransactionRecord check{.type = TViewType::Paycheck, .date = friday, .name = employee};
            // Six days back makes a period of seven days, both ends counted.
            check.payPeriodStart = DateSub(friday, 6);
            check.payPeriodEnd = friday;
            check.lines.resize(kLinesPerCheck);
            check.lines[0].payItem = hourly;
            check.lines[0].amount = BalType::FromCents(80000 + index);
            // 40 hours are 144,000 seconds, passed as hundredths.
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
    opened = wanted;
    // Taken last, so that the building and opening above are already part of the mark.
    mark = MarkCompany();
    return lines;
}
