#include "platform/host/ToolsLib/KillSwitchHelper.h"
#include "src/foundation/Guard.h"
#include "src/foundation/tracking/Tracking.h"
#include "tessara/foundation.h"

bool IsSATUploadMakeOverEnabled()
{
    return KillSwitchHelper::IsFeatureEnabled("DTMStandAloneTool", "IsSATUploadMakeOverEnabled");
}

int checkifRealmMergeisEnabled(const char* key)
{
    constexpr const char* kSection = "RealmMerge";
    const int enabled = Guarded(0, "Error Reading Realm Merge Status", [&] {
        return KillSwitchHelper::IsFeatureEnabled(kSection, "IsEnabled") &&
               KillSwitchHelper::IsFeatureEnabled(kSection, key);
    });
    TrackText(kGeneralUsageEvent, Formatted("checkifRealmMergeisEnabled: %d", enabled).c_str());
    return enabled;
}

bool isFeatureEnabledInIniOrDCE(const char* section, const char* key)
{
    return Guarded(false, "isFeatureEnabledInIniOrDCE::Unable to read DCE flag",
                   [&] { return KillSwitchHelper::IsFeatureEnabled(section, key); });
}
