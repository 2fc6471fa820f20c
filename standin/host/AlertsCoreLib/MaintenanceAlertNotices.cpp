#include "platform/host/AlertsCoreLib/MaintenanceAlertNotices.h"

#include "standin/control/Alerts.h"
#include "standin/control/Calls.h"

void NotifyMaintenanceAlertChanged(unsigned int alert, bool changed)
{
    standin::Record("NotifyMaintenanceAlertChanged", alert, changed);
    standin::The<standin::MaintenanceAlerts>().changes.push_back({alert, changed});
}
