#pragma once

// What the calendar may show of the time sheets and trips: both its load and its listener ask, and neither makes the
// host explain a refusal.

#include "platform/host/SettingsLib/Permissions.h"

inline bool MayViewTimeSheets()
{
    return FeaturePermissionAvailable(ProgramFeature::TimeTracking, UserAction::View, false);
}

inline bool MayViewTrips()
{
    return FeaturePermissionAvailable(ProgramFeature::VehicleMileage, UserAction::View, false);
}
