#include "platform/host/AppServicesLib/SystemVersion.h"

#include "standin/control/Calls.h"
#include "standin/control/Configuration.h"

using namespace standin;

bool GetCurrentSystemVersion(CMorvSysVersion& version)
{
    if (Fails("GetCurrentSystemVersion"))
        return false;
    const Installation& installed = The<Installation>();
    version.minorVersion = installed.minorVersion;
    version.majorVersion = installed.majorVersion;
    version.releaseLevel = installed.releaseLevel;
    version.release = installed.release;
    return true;
}
