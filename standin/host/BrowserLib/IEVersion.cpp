#include "platform/host/BrowserLib/IEVersion.h"

#include "standin/control/Calls.h"
#include "standin/control/Machine.h"

using namespace standin;

WORD GetIEVersion(BOOL effective)
{
    return Ask("GetIEVersion", effective).Or<WORD>(The<Machine>().browserVersion, 0);
}

int GetIEMinorVersion()
{
    return Ask("GetIEMinorVersion").Or(The<Machine>().browserMinorVersion, 0);
}
