#include "platform/host/AppServicesLib/SystemVersion.h"

#include "standin/control/Calls.h"
#include "standin/control/Configuration.h"

using namespace standin;

bool GetCurrentSystemVersion(CMorvSysVersion& version)
{
    if (Fails("GetCurrentSystemVersion"))
        return false;
    const Installation& installed = The<Installation>();
    version = {installed.majorVersion, installed.release, installed.minorVersion, installed.releaseLevel};
    return true;
}
