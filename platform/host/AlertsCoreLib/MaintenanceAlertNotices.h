#pragma once

// Tells the host's alert engine that the maintenance alerts have changed.
void NotifyMaintenanceAlertChanged(unsigned int alert, bool changed);
