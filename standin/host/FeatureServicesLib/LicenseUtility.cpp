/*
 * Records the version query and answers with the installation's major version by default.
 */
#include "platform/host/FeatureServicesLib/LicenseUtility.h"

#include "standin/control/Calls.h"
#include "standin/control/Configuration.h"

using namespace standin;

ULONG LicenseUtility::GetVersion()
{
    return Record("LicenseUtility::GetVersion").Or<ULONG>(The<Installation>().majorVersion);
}
