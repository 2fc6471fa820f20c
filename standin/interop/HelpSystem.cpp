#include "platform/interop/HelpSystem.h"

#include "standin/control/Calls.h"

void HelpSystemInterop::HelpConfigDownloader()
{
    standin::Record("HelpSystemInterop::HelpConfigDownloader");
}
