// Which of the income tracker's optional panels the user shows, kept per user in the company file, and the feature
// switches that the window asks about.

#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/SettingsLib/TEJPrefs.h"
#include "platform/host/ToolsLib/DataIni.h"
#include "platform/host/UtilitiesLib/PrivateProfile.h"
#include "src/foundation/LeadingNumber.h"
#include "tessara/trackers.h"

namespace {

constexpr const char* kEstimatesPanel = "Estimate";
constexpr const char* kSalesOrdersPanel = "SalesOrder";
constexpr const char* kTimeAndExpensesPanel = "TimeAndExpense";

// A panel that the user never chose is shown. Whatever is stored but "0" shows it too.
int PanelVisibility(const char* key)
{
    Util::TString text;
    if (!DBPreferences::GetUserDBPreference(key, text).Succeeded())
        return 1;
    return LeadingNumberOrZero(text) == 0 ? 0 : 1;
}

// Only 0 and 1 are choices; any other value is stored as no text, which reads back as hidden.
void SetPanelVisibility(const char* key, int value)
{
    static_cast<void>(DBPreferences::SetUserDBPreference(key, value == 0 ? "0" : value == 1 ? "1" : ""));
}

} // namespace

TESSARA_EXPORT int GetEstPanelVisibilityStatus()
{
    return PanelVisibility(kEstimatesPanel);
}

TESSARA_EXPORT int GetSOPanelVisibilityStatus()
{
    return PanelVisibility(kSalesOrdersPanel);
}

TESSARA_EXPORT int GetTimeAndExpensePanelVisibilityStatus()
{
    return PanelVisibility(kTimeAndExpensesPanel);
}

TESSARA_EXPORT void SetEstPanelVisibilityStatus(int value)
{
    SetPanelVisibility(kEstimatesPanel, value);
}

TESSARA_EXPORT void SetSOPanelVisibilityStatus(int value)
{
    SetPanelVisibility(kSalesOrdersPanel, value);
}

TESSARA_EXPORT void SetTimeAndExpensePanelVisibilityStatus(int value)
{
    SetPanelVisibility(kTimeAndExpensesPanel, value);
}

TESSARA_EXPORT int IsTimeTrackingEnabled()
{
    const TEJPrefsType* preferences = PrefGetTejPrefHandle();
    return preferences && (preferences->flags & TEJPrefsType::kTimeTracking) ? 1 : 0;
}

TESSARA_EXPORT int IsSalesOrderEnabled()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences && preferences->GetSalesOrderEnableFlag() ? 1 : 0;
}

// True unless the value, or the default "0" of a missing key, begins with "0": an empty value is true.
TESSARA_EXPORT bool ReadConfigIni(const char* section, const char* key)
{
    char value[5] = {};
    _UtilGetPrivateProfileString(section, key, "0", value, sizeof(value), GetMorvDataIniFileName());
    return value[0] != '0';
}
