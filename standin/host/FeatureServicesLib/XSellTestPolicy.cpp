#include "platform/host/FeatureServicesLib/XSellTestPolicy.h"

#include "standin/control/Calls.h"
#include "standin/control/Configuration.h"

int XSellTestPolicy::GetUserNumber()
{
    return standin::Record("XSellTestPolicy::GetUserNumber").Or(standin::The<standin::Installation>().testUserNumber);
}
