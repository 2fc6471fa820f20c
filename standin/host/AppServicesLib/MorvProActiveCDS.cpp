#include "platform/host/AppServicesLib/MorvProActiveCDS.h"

#include "standin/control/Alerts.h"
#include "standin/control/Calls.h"

using namespace standin;

MorvProActiveCDS* MorvProActiveCDS::GetInstance()
{
    return &The<MorvProActiveCDS>();
}

void MorvProActiveCDS::RefreshMorvProActiveCDS(bool flag)
{
    Record("MorvProActiveCDS::RefreshMorvProActiveCDS", flag);
    The<MaintenanceAlerts>().storeRefreshes.push_back(flag);
}
