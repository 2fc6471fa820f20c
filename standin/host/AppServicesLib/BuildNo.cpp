#include "platform/host/AppServicesLib/BuildNo.h"

#include "standin/control/Application.h"
#include "standin/control/Calls.h"

using namespace standin;

Util::TString GetBuildNo()
{
    return Ask("GetBuildNo").Or<std::string>(The<Application>().buildNumber, "").c_str();
}
