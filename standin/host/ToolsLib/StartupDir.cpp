#include "platform/host/ToolsLib/StartupDir.h"

#include "standin/control/Calls.h"
#include "standin/control/Modules.h"

const char* GetStartupDir()
{
    standin::Record("GetStartupDir");
    return standin::The<standin::Installation>().folder.c_str();
}
