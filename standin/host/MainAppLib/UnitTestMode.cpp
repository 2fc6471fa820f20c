#include "platform/host/MainAppLib/UnitTestMode.h"

#include "standin/control/Application.h"
#include "standin/control/Calls.h"

using namespace standin;

void GetUnitTestMode(Util::TString& mode)
{
    mode = Record("GetUnitTestMode").Or(The<Application>().unitTestMode).c_str();
}
