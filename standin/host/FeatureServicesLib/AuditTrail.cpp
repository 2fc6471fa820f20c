/*
 * Records the backup call with its path and does nothing else.
 */
#include "platform/host/FeatureServicesLib/AuditTrail.h"

#include "standin/control/Calls.h"

void AuditTrailSave_BackupCompanyFile(const char* path)
{
    standin::Record("AuditTrailSave_BackupCompanyFile", path);
}
