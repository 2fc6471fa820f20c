#include "platform/host/AppServicesLib/SingleUserOnly.h"

#include "standin/control/Calls.h"

LONG ASingleUserOnlyFeature::CheckSUOnlyFeatureAvailability(int feature)
{
    return standin::Ask("ASingleUserOnlyFeature::CheckSUOnlyFeatureAvailability", feature).Or(0, E_FAIL);
}

void ShowSUOLockFailureMessage(int message, LONG answer)
{
    standin::Record("ShowSUOLockFailureMessage", message, answer);
}
