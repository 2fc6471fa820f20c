/*
 * Answers from the script, or else from the flag in the mileage state.
 */
#include "platform/host/FeatureServicesLib/TripsUtil.h"

#include "standin/control/Calls.h"
#include "standin/control/Mileage.h"

bool CTripsUtil::IsTrackMileageMobileAppDisabled()
{
    return standin::Ask("CTripsUtil::IsTrackMileageMobileAppDisabled")
        .Or(standin::The<standin::Mileage>().mobileAppDisabled);
}
