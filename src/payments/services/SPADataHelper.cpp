#include "tessara/payments/SPADataHelper.h"

#include "platform/host/TxnFormsLib/PaymentAccessPoint.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"

SPADataHelper::SPADataHelper() = default;

SPADataHelper& SPADataHelper::operator=(const SPADataHelper&)
{
    return *this;
}

SPADataHelper::~SPADataHelper() = default;

void SPADataHelper::ReadAndPushSPAPriorityCode()
{
    // The thread's code page is the system's here: the host runs one narrow code page.
    Guarded("MorvSPAExperience: Unable to read priority code information",
            [&] { m_viewModel.SetSPAPriorityCdInfo(ToBstr(Payment_AccessPoint).Get()); });
}

void SPADataHelper::LaunchSPAWizard()
{
    Guarded(" Unable to Launch SPA Signup Wizard ", [&] { m_viewModel.LaunchSPA(); });
}
