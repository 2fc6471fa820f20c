#include "platform/host/ToolsLib/StartupDir.h"

#include "standin/control/Calls.h"
#include "standin/control/Configuration.h"

const char* GetStartupDir()
{
    standin::Record("GetStartupDir");
    return standin::The<standin::Installation>().programDirectory.c_str();
}
