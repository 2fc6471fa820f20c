#pragma once

// The company's payroll beyond its lists and transactions. Employees are names of the employee kind, payroll items
// the payroll-item list (with their item and tracking types), and paychecks, year-to-date and liability adjustments
// transactions whose lines name payroll items and carry the time they pay for.

#include "standin/control/Host.h"

#include <map>
#include <optional>
#include <string>

namespace standin {

struct Payroll
{
    // By employee record number, as the employee's payroll record keeps it, dashes and all. An employee without an
    // entry has no payroll record, which then does not load.
    std::map<int, std::string> socialSecurityNumbers;
    // The company's user id at the payroll service; unset while the company has no payroll-service record.
    std::optional<std::string> serviceUserId;
};

} // namespace standin
