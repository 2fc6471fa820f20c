// The features configuration screen's start-up flags and questions, the online backup state, the help-menu bubble,
// the event uploader's forwarders and the two company-file listeners of usage reporting.

#include "platform/host/AppServicesLib/OnlineBackup.h"
#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/DatabaseLib/DBManager.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/ListsLib/BarcodeReader.h"
#include "platform/host/MainAppLib/HelpMenu.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/UtilitiesLib/StringFunctions.h"
#include "platform/interop/EventUploader.h"
#include "platform/interop/SetUpTasks.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/tracking/Tracking.h"
#include "src/setup/FileProperty.h"
#include "tessara/setup.h"

namespace {

constexpr const char* kDontShowKey = "DONTSHOWSUBSCREENATSTARTUP";
constexpr const char* kShownKey = "ESDSUBSCREENSHOWN";
constexpr const char* kTrue = "true";
constexpr const char* kFalse = "false";

constexpr ULONG kBackupStateEvent = 223;
constexpr int kLastBackupReadControl = 1;
constexpr const char* kNoBackupTime = "__NULL";
constexpr const char* kBackupStateText = "Vaultry Information: VaultryEnabled = TRUE, VaultryLastBackUpDate = ";

constexpr std::size_t kGuidSize = 40;

bool IsTrue(const Util::TString& value)
{
    return Util::CompareStrings(value.c_str(), kTrue, Util::CaseSensitive) == 0;
}

// The backup states in which the service counts as set up: 0 to 2, 5, 6 and 11 to 19.
bool IsSetUpBackupState(int state)
{
    switch (state)
    {
    case 0:
    case 1:
    case 2:
    case 5:
    case 6:
        return true;
    default:
        return state >= 11 && state <= 19;
    }
}

std::string StdText(const char* text)
{
    return text ? text : "";
}

// Reports the online backup state each time a company file has opened.
class FeaturesTrackingHandler final : public CNotify<CNotifyOpenSystemFinish>
{
    void OnNotify(const CNotifyOpenSystemFinish&) override
    {
        if (!IsVaultrySetupDone())
            return;
        Util::TString time = OLBU::GetLastBackupTime(kLastBackupReadControl);
        if (time.IsEmpty())
            time = kNoBackupTime;
        // Without a tracker nothing is sent.
        TrackText(kBackupStateEvent, (std::string(kBackupStateText) + time.c_str()).c_str());
    }
};

// Keeps the event uploader's details of the company file current.
class EventUploaderRefreshCFMetadataHandler final : public CNotify<NotifyFileOpenAfterOpenComplete>,
                                                    public CNotify<CNotifyDataCloseSystem>
{
    void OnNotify(const NotifyFileOpenAfterOpenComplete&) override { EventUploader::RefreshCFMetaData(); }
    void OnNotify(const CNotifyDataCloseSystem&) override { EventUploader::CleanCFMetaData(); }
};

FeaturesTrackingHandler g_featuresTrackingHandler;
EventUploaderRefreshCFMetadataHandler g_eventUploaderRefreshCFMetadataHandler;

} // namespace

TESSARA_EXPORT bool GetDontShowFeaturesConfigScreenAtStartupPreference()
{
    Util::TString value;
    return DBPreferences::GetUserDBPreference(kDontShowKey, value).Succeeded() && IsTrue(value);
}

TESSARA_EXPORT void SetDontShowFeaturesConfigScreenAtStartupPreference(int dontShow)
{
    DBPreferences::SetUserDBPreference(kDontShowKey, dontShow == 1 ? kTrue : kFalse);
}

// True until the sub-screen has been shown once.
TESSARA_EXPORT bool GetESDFirstLaunchPref()
{
    Util::TString value = kFalse;
    DBPreferences::GetUserDBPreference(kShownKey, value);
    return !IsTrue(value);
}

TESSARA_EXPORT void SetESDFirstLaunchPref()
{
    DBPreferences::SetUserDBPreference(kShownKey, kTrue);
}

TESSARA_EXPORT bool AreAdvancedInventoryItemsConfigured()
{
    if (const PrefsTag* prefs = PrefGetPrefHandle(); prefs && prefs->IsAnyAdvancedInventoryFeatureTurnedOn())
        return true;
    const BarcodeReader* reader = BarcodeReader::GetInstance();
    return reader && reader->GetBarcodesAreOnPreference();
}

TESSARA_EXPORT bool IsAdvancedPricingEnabled()
{
    const PrefsTag* prefs = PrefGetPrefHandle();
    return prefs && prefs->GetEnhancedPricing();
}

TESSARA_EXPORT void HandleClose()
{
    ConfigureFeaturesWindow::HandleClose();
}

TESSARA_EXPORT int IsAdvancedInventorySetupInProgress()
{
    return ConfigureFeaturesWindow::IsAdvancedInventorySetupInProgress();
}

TESSARA_EXPORT int IsAdvancedPricingSetupInProgress()
{
    return ConfigureFeaturesWindow::IsAdvancedPricingSetupInProgress();
}

TESSARA_EXPORT bool IsVaultrySetupDone()
{
    const DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr();
    return file && file->IsOnlineBackupEnrolled() && IsSetUpBackupState(OLBU::GetBackupState());
}

TESSARA_EXPORT void ShowBubbleUnderHelpMenu()
{
    CNotify<CNotifyESDHelpMenuBubble>::NotifyAll(CNotifyESDHelpMenuBubble());
}

TESSARA_EXPORT bool IsNextGenTrackingEnabled()
{
    return EventUploader::IsNextGenTrackingEnabled();
}

TESSARA_EXPORT bool IsMorvNTrackingEnabled()
{
    return EventUploader::IsMorvNEnabled();
}

TESSARA_EXPORT void PutEvent(int first, int second, const char* text)
{
    EventUploader::PutEvent(first, second, StdText(text));
}

TESSARA_EXPORT bool SplunkStringThruIPD(const char* text, bool flag)
{
    return LEDLogUploader::SplunkStringThruIPD(StdText(text), flag);
}

TESSARA_EXPORT void LEDDotNetInitializer(int level, bool flag)
{
    LEDLogUploader::InitializeDotNetLEDLogger(level, flag);
}

// A free-store copy, also stored through the argument; empty without an open company file.
TESSARA_EXPORT char* GetCompanyGuid(char** guid)
{
    char* copy = FreeStoreCopy(ReadFileProperty(DBMgr::StoredValueId::FileGuid, kGuidSize));
    if (guid)
        *guid = copy;
    return copy;
}
