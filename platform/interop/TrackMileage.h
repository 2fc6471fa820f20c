#pragma once

// The managed mileage-tracking window.
class TrackMileageInterop
{
public:
    // Runs the script in the window's page.
    static void ExecuteJSForTrackMileage(const char* script);
    // The window shows the moving of the old mileage data, then its progress in per cent.
    static void InitiateMileageMigration(bool flag);
    static void UpdateMigrationProgress(int progress);
    // Shows the promotion of mileage tracking; the answer is the window's.
    static bool TrackMileageInterface();
};
