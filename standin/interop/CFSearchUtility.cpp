#include "platform/interop/CFSearchUtility.h"

#include "standin/control/Calls.h"

void CFSearchUtility::SetCompanyFileMigrationStatus(bool migrated)
{
    standin::Record("CFSearchUtility::SetCompanyFileMigrationStatus", migrated);
}
