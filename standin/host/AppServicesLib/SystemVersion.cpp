#include "platform/host/AppServicesLib/SystemVersion.h"

#include "standin/control/Calls.h"
#include "standin/control/Configuration.h"

using namespace standin;

bool GetCurrentSystemVersion(CMorvSysVersion& version)
{
    if (Fails("GetCurrentSystemVersion"))
        return false;
    version = {The<Installation>().majorVersion, The<Installation>().release};
    return true;
}
