#include "platform/host/PayrollModelLib/CPayrollEmployee.h"

#include "standin/control/Calls.h"
#include "standin/control/Configuration.h"
#include "standin/control/Payroll.h"

using namespace standin;

int CPayrollEmployee::GetStateWorked() const
{
    return IsValid() ? Configured(The<Payroll>().statesWorked, GetRecNum(), 0) : 0;
}
