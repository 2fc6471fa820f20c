/*
 * Reports payroll as integrated only when a company is open and its payrollIntegrated flag is set.
 */
#include "platform/host/SettingsLib/Payroll.h"

#include "standin/control/Calls.h"
#include "standin/control/Company.h"

using namespace standin;

bool PayrollIsIntegrated()
{
    const auto& company = The<CompanyState>();
    return Record("PayrollIsIntegrated").Or(company.open && company.payrollIntegrated);
}
