#include "platform/host/PayrollServicesLib/DirectDeposit.h"

#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Payroll.h"

int IsDirectDepositActive(bool flag)
{
    const bool active =
        standin::The<standin::CompanyState>().open && standin::The<standin::Payroll>().directDepositActive;
    return standin::Ask("IsDirectDepositActive", flag).Or(active ? 1 : 0, 0);
}
