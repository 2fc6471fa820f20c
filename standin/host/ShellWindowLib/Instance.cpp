#include "platform/host/ShellWindowLib/Instance.h"

#include "standin/control/Application.h"
#include "standin/control/Host.h"

HINSTANCE GetMorvWinInstance()
{
    return reinterpret_cast<HINSTANCE>(&standin::The<standin::Application>());
}
