#pragma once

// A small payroll for the payroll tests: employees, payroll items, and paychecks and adjustments whose lines name an
// item, an amount in cents and the hours they pay for.

#include "standin/control/Company.h"
#include "standin/control/Lists.h"
#include "standin/control/Payroll.h"
#include "standin/control/Transactions.h"

#include <string>
#include <vector>

namespace payroll_test {

struct Line
{
    int item;
    std::int64_t cents;
    double hours = 0.0;
    bool marked = false;
    int status = 0;
};

// An employee with a payroll record, which keeps the number.
inline int AddPayrollEmployee(const std::string& name, const std::string& ssn = "")
{
    const auto comma = name.find(' ');
    const int recNum = standin::AddEmployee({.name = name,
                                             .firstName = name.substr(0, comma),
                                             .lastName = comma == name.npos ? "" : name.substr(comma + 1)});
    standin::The<standin::Payroll>().socialSecurityNumbers[recNum] = ssn;
    return recNum;
}

inline int AddPayrollItem(const std::string& name, int itemType, int trackingType, bool employeePaid = false)
{
    return standin::AddPayItem(
        {.name = name, .itemType = itemType, .trackingType = trackingType, .employeePaid = employeePaid});
}

// A paycheck or adjustment of the employee (0 for the company) dated `date` for the pay period given.
inline ULONG AddPayrollTransaction(TViewType type, int employee, DateType32 date, DateType32 periodStart,
                                   DateType32 periodEnd, const std::vector<Line>& lines)
{
    TransactionRecord record{.type = type, .date = date, .name = employee};
    record.payPeriodStart = periodStart;
    record.payPeriodEnd = periodEnd;
    for (const Line& line : lines)
    {
        TransactionLine& made = record.lines.emplace_back();
        made.payItem = line.item;
        made.amount = BalType::FromCents(line.cents);
        made.seconds = BalType::FromUnits(static_cast<std::int64_t>(line.hours * 3600 * MorvDecimal64::kUnitsPerOne));
        made.marked = line.marked;
        made.status = line.status;
    }
    return standin::AddTransaction(std::move(record));
}

inline ULONG AddPaycheck(int employee, DateType32 date, DateType32 periodStart, DateType32 periodEnd,
                         const std::vector<Line>& lines)
{
    return AddPayrollTransaction(TViewType::Paycheck, employee, date, periodStart, periodEnd, lines);
}

} // namespace payroll_test
