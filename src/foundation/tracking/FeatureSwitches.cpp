/*
 * Answers whether features are switched on, by way of IsSwitchOn.
 */
#include "src/foundation/Guard.h"
#include "src/foundation/Settings.h"
#include "src/foundation/tracking/Tracking.h"
#include "tessara/foundation.h"

bool IsSATUploadMakeOverEnabled()
{
    return IsSwitchOn("DTMStandAloneTool", "IsSATUploadMakeOverEnabled");
}

int checkifRealmMergeisEnabled(const char* key)
{
    constexpr const char* kSection = "RealmMerge";
    // Both switches must be on; the caller's key is not read while IsEnabled is off.
    const int enabled = Guarded(0, "Error Reading Realm Merge Status",
                                [&] { return IsSwitchOn(kSection, "IsEnabled") && IsSwitchOn(kSection, key); });
    // Sent after the guard, so a failed read is reported as 0, just like a switch that is off.
    TrackText(kGeneralUsageEvent, Formatted("checkifRealmMergeisEnabled: %d", enabled).c_str());
    return enabled;
}

bool isFeatureEnabledInIniOrDCE(const char* section, const char* key)
{
    return Guarded(false, "isFeatureEnabledInIniOrDCE::Unable to read DCE flag",
                   [&] { return IsSwitchOn(section, key); });
}
