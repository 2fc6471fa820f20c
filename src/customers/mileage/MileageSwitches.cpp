// Around the mileage window: the moving of old mileage data, whether the company tracks mileage and in which form,
// the one-time information message and the user's rights over vehicles.

#include "platform/host/AppServicesLib/FeaturePermission.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/FeatureServicesLib/TripsUtil.h"
#include "platform/host/MileageLib/MileageDBHelpers.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/UtilitiesLib/StringFunctions.h"
#include "platform/interop/TrackMileage.h"
#include "src/foundation/Guard.h"
#include "tessara/customers.h"

#include <memory>

namespace {

// Answers the window's questions about mileage by asking the host each time and keeping no copy of
// the answers. The tracking flag and the information message are company preferences stored as
// text, written by one export and compared by another through PreferenceIs. Migration work and the
// preference calls that run under Guarded turn an exception into a log line and, where there is a
// result, a fixed fallback. The remaining exports pass the host's answer on directly or reduce it
// to a bool.
const char* const kTrackMileageKey = "TRACKMILEAGE_FLAG";
const char* const kTrackMileageActive = "ACTIVE";
const char* const kTrackMileageInactive = "IN_ACTIVE";
const Util::TString kInformationMessageKey = "HIDE_TRACKMILEAGE_INFORMATION_MESSAGE";
const char* const kInformationMessageShown = "SHOWN";

constexpr int kVehicleMileage = 154;
constexpr int kAllActions = 0;
constexpr int kViewAction = 2;

// Whether the company's text under the key reads back as the value.
bool PreferenceIs(const char* key, const char* value)
{
    // A failed read, an empty text and a text that differs only in case all give false, so a
    // preference that was never stored reads as not set.
    Util::TString text;
    return DBPreferences::GetCompanyDBPreference(key, text).Succeeded() && !text.IsEmpty() &&
           Util::CompareStrings(text.c_str(), value, Util::CaseSensitive) == 0;
}

// The host answers with a number, and anything but zero counts as permission.
bool MayUseVehicles(int action)
{
    return FeaturePermissionAvailableWithoutDelayedMsg(kVehicleMileage, action, 1, 0) != 0;
}

} // namespace

TESSARA_EXPORT bool IsMileageDataMigrationNeeded()
{
    // The first argument is what the caller gets after an exception, so false can mean either that
    // no migration is needed or that the check failed; the log tells which.
    return Guarded(
        false, [] { LogError("MileageNativeBridge::Error occurred while checking if migration needed."); },
        [] { return std::make_unique<TrackMileageDBHelper>()->IsMileageDataMigrationNeeded(); });
}

TESSARA_EXPORT int InitiateMileageDataTransfer()
{
    // An exception gives -1; otherwise the number is the host's own result, passed on without
    // being interpreted.
    return Guarded(
        -1, [] { LogError("MileageNativeBridge::Error occurred while calling Migration function."); },
        [] { return static_cast<int>(std::make_unique<TrackMileageDBHelper>()->MigrateOldMileageData()); });
}

TESSARA_EXPORT void InitiateMileageMigration(bool flag)
{
    TrackMileageInterop::InitiateMileageMigration(flag);
}

TESSARA_EXPORT void UpdateMigrationProgress(int progress)
{
    TrackMileageInterop::UpdateMigrationProgress(progress);
}

TESSARA_EXPORT bool PromotionalMessage_TrackMileage()
{
    return TrackMileageInterop::TrackMileageInterface();
}

TESSARA_EXPORT bool IsTrackMileageMobileAppDisabled()
{
    return CTripsUtil::IsTrackMileageMobileAppDisabled();
}

TESSARA_EXPORT bool IsTrackMileageNewMode()
{
    // Without a preferences handle the answer is false, the same as for a company in another mode.
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences && preferences->GetTrackMileagePref() == TrackMileageVersionTag::NewMode;
}

// Gives 1 only when the stored text is exactly "ACTIVE". "IN_ACTIVE", no text at all and an
// exception each give 0.
TESSARA_EXPORT int IsTrackMileageUsed()
{
    return Guarded(
        0, [] { LogError("MileageNativeBridge::%s : Error in checking if IsTrackMileageUsed", "IsTrackMileageUsed"); },
        [] { return PreferenceIs(kTrackMileageKey, kTrackMileageActive) ? 1 : 0; });
}

// The result tells whether the write succeeded, not the state of the flag: storing false
// successfully writes "IN_ACTIVE" and returns 1.
TESSARA_EXPORT int SetTMFeatureFlagToDB(bool on)
{
    return Guarded(
        0, [] { LogError("MileageNativeBridge::%s : Error in setting TMFeature flag", "SetTMFeatureFlagToDB"); },
        [on] {
            const char* value = on ? kTrackMileageActive : kTrackMileageInactive;
            return DBPreferences::SetCompanyDBPreference(kTrackMileageKey, value).Succeeded() ? 1 : 0;
        });
}

// True means the message has already been marked as seen, so a company with nothing stored gets
// false.
TESSARA_EXPORT bool GetInformationMessageStatus()
{
    return PreferenceIs(kInformationMessageKey.c_str(), kInformationMessageShown);
}

TESSARA_EXPORT void SetInformationMessageAsSeen()
{
    // Must write the same key and text that GetInformationMessageStatus compares, or the message
    // would never count as seen.
    Guarded([] { LogError("Error while setting HIDE_TRACKMILEAGE_INFORMATION_MESSAGE"); },
            [] { DBPreferences::SetCompanyDBPreference(kInformationMessageKey.c_str(), kInformationMessageShown); });
}

TESSARA_EXPORT bool IsUserVehicleAllPermission()
{
    return MayUseVehicles(kAllActions);
}

TESSARA_EXPORT bool IsUserVehicleViewPermission()
{
    return MayUseVehicles(kViewAction);
}
