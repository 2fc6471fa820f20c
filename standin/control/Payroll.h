#pragma once

// The company's payroll beyond its lists and transactions. Employees are names of the employee kind, payroll items
// the payroll-item list (with their item and tracking types), and paychecks, year-to-date and liability adjustments
// transactions whose lines name payroll items and carry the time they pay for.

#include "standin/control/Host.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace standin {

struct Payroll
{
    // By employee record number, as the employee's payroll record keeps it, dashes and all. An employee without an
    // entry has no payroll record, which then does not load.
    std::map<int, std::string> socialSecurityNumbers;
    // The company's user id at the payroll service; unset while the company has no payroll-service record.
    std::optional<std::string> serviceUserId;
    // By employee record number, the code of the state the employee works in (StateCode); none for no state.
    std::map<int, int> statesWorked;
    // The payroll service pays the company's employees by direct deposit.
    bool directDepositActive = false;
};

// The host's code of the state of that name, counted from 1 in the order of the names; 0 for a name it does not know.
int StateCode(std::string_view name);

} // namespace standin
