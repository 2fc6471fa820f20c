/*
 * Records the request to launch the messenger and starts nothing.
 */
#include "platform/host/FeatureServicesLib/MorvInstantMessenger.h"

#include "standin/control/Calls.h"

void MorvInstantMessenger::LaunchApp()
{
    standin::Record("MorvInstantMessenger::LaunchApp");
}
