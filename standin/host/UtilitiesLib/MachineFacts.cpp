#include "platform/host/UtilitiesLib/MachineFacts.h"

#include "standin/control/Calls.h"
#include "standin/control/Machine.h"

#include <cstring>

using namespace standin;

namespace Util {

int Is64BitMachine()
{
    return Record("Util::Is64BitMachine").Or(The<Machine>().bits64 ? 1 : 0);
}

void GetOSVerWithBuildNum(int& major, int& minor, int& build, int& servicePack, char* text)
{
    Record("Util::GetOSVerWithBuildNum");
    const OSVERSIONINFOEXA& version = The<Machine>().version;
    major = static_cast<int>(version.dwMajorVersion);
    minor = static_cast<int>(version.dwMinorVersion);
    build = static_cast<int>(version.dwBuildNumber);
    servicePack = version.wServicePackMajor;
    if (text)
        std::strcpy(text, version.szCSDVersion);
}

} // namespace Util
