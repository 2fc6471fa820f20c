#include "platform/interop/TrackMileage.h"

#include "standin/control/Calls.h"

using standin::Ask;
using standin::Record;

void TrackMileageInterop::ExecuteJSForTrackMileage(const char* script)
{
    Record("TrackMileageInterop::ExecuteJSForTrackMileage", script);
}

void TrackMileageInterop::InitiateMileageMigration(bool flag)
{
    Record("TrackMileageInterop::InitiateMileageMigration", flag);
}

void TrackMileageInterop::UpdateMigrationProgress(int progress)
{
    Record("TrackMileageInterop::UpdateMigrationProgress", progress);
}

bool TrackMileageInterop::TrackMileageInterface()
{
    return Ask("TrackMileageInterop::TrackMileageInterface").Or(true, false);
}
