#include "platform/host/PayrollServicesLib/HcmHelper.h"

#include "standin/control/Calls.h"

using namespace standin;

bool HcmHelper::IsGuidelineProspectCreated()
{
    return Ask("HcmHelper::IsGuidelineProspectCreated").Or(false, false);
}

bool HcmHelper::IsEmployeeInfoMissing()
{
    return Ask("HcmHelper::IsEmployeeInfoMissing").Or(false, false);
}

GUIDELINESTATUS HcmHelper::GetGuidelineStatus()
{
    return static_cast<GUIDELINESTATUS>(Ask("HcmHelper::GetGuidelineStatus").Or(0, 0));
}
