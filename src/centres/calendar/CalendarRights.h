#pragma once

#include "platform/host/SettingsLib/Permissions.h"

inline bool MayViewTimeSheets()
{
    return FeaturePermissionAvailable(ProgramFeature::TimeTracking, UserAction::View, false);
}

inline bool MayViewTrips()
{
    return FeaturePermissionAvailable(ProgramFeature::VehicleMileage, UserAction::View, false);
}
