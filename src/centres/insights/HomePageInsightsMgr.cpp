// The insights tab of the home page: who may see it, what it hears of the company file, and the exports that the
// host and the tab call.

#include "platform/host/AppServicesLib/System.h"
#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/BrowserLib/AppShellBrowserBuilder.h"
#include "platform/host/HomeDashboardLib/Controller.h"
#include "platform/host/SettingsLib/CPersistentAggregateValueManager.h"
#include "platform/host/SettingsLib/CUser.h"
#include "platform/host/SettingsLib/Permissions.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/interop/HomePageInsights.h"
#include "src/foundation/Library.h"
#include "src/foundation/OwnedVariant.h"
#include "src/foundation/Settings.h"
#include "src/foundation/Text.h"
#include "src/foundation/browser/BoxBrowser.h"
#include "tessara/centres.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr const char* kIniSection = "INSIGHTS";

// Administrators need no right, but nobody sees insights in a company that keeps several currencies.
bool IsInsightsPermitted()
{
    if (!CurrentUserIsAdminUser() && !FeaturePermissionAvailable(ProgramFeature::Insights, UserAction::View, false))
        return false;
    const PrefsTag* preferences = PrefGetPrefHandle();
    return !preferences || !preferences->GetUseMultiCurrency();
}

// The tab hears of the company file only when insights are permitted and the ini does not switch that off.
bool TabFollowsTheCompanyFile()
{
    return IsInsightsPermitted() && IniFlag(kIniSection, "LoadOnCoOpen", true);
}

// The dashboard's library is looked for on each close until it is found, then kept, with whatever it exports, until
// the process ends.
struct DashboardLibrary
{
    HMODULE module = nullptr;
    ReleaseControllerFunction* release = nullptr;
};

DashboardLibrary g_dashboard;

void ReleaseDashboardController()
{
    if (!g_dashboard.module)
    {
        g_dashboard.module = LoadLibraryA(kHomeDashboardLibrary);
        g_dashboard.release = FindFunction<ReleaseControllerFunction>(g_dashboard.module, "ReleaseController");
    }
    if (g_dashboard.release)
        g_dashboard.release();
}

class InsightsCoFileOpenedHandler : public CNotify<CNotifySystemClosingDataSaved>, public CNotify<CNotifyDataOpenSystem>
{
    void OnNotify(const CNotifySystemClosingDataSaved&) override
    {
        if (!TabFollowsTheCompanyFile())
            return;
        HomePageInsightsWindow::CoFileClosed();
        ReleaseDashboardController();
    }

    void OnNotify(const CNotifyDataOpenSystem&) override
    {
        if (TabFollowsTheCompanyFile())
            HomePageInsightsWindow::CoFileOpened();
    }
};

InsightsCoFileOpenedHandler g_listener;

// "Mx_HOME_SALES" would do as well: the whole key is upper case.
std::string ComponentKey(TextView firstName, TextView secondName)
{
    std::string key = "Mx_" + std::string(firstName) + "_" + std::string(secondName);
    std::ranges::transform(key, key.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return key;
}

// What a preference says, or the neutral value while no company is open.
template <class Read>
auto FromPreferences(Read read)
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences ? read(*preferences) : decltype(read(*preferences))();
}

} // namespace

TESSARA_EXPORT HWND LaunchHomePageInsights(HWND parent, int x, int y, int width, int height)
{
    return HomePageInsightsWindow::LaunchHomePageInsightsTab(parent, x, y, width, height, IsInsightsPermitted());
}

TESSARA_EXPORT void InsightsRefreshDirtyWidgets()
{
    if (IsInsightsPermitted())
        HomePageInsightsWindow::RefreshDirtyWidgets(true);
}

TESSARA_EXPORT void InsightsRefreshOnHomePageLoad(bool firstLoad)
{
    if (IsInsightsPermitted())
        HomePageInsightsWindow::HomePageLoad(firstLoad, true);
}

TESSARA_EXPORT void MarkWidgetDirty(int widget)
{
    if (IsInsightsPermitted())
        HomePageInsightsWindow::MarkWidgetDirty(widget);
}

TESSARA_EXPORT void InsightsRefreshOnHomePageResize(int width, int height)
{
    HomePageInsightsWindow::HomePageResized(width, height);
}

TESSARA_EXPORT void PrintInsightsTab(bool print)
{
    HomePageInsightsWindow::PrintInsightsTab(print);
}

TESSARA_EXPORT void LogInsightsTabClickInfo(int click)
{
    HomePageInsightsWindow::LogInsightsTabClickInfo(click);
}

TESSARA_EXPORT void SetLeftNavStatus(bool shown)
{
    HomePageInsightsWindow::SetLeftNavStatus(shown);
}

TESSARA_EXPORT void GetFtuRectInsights(LONG id, LONG* left, LONG* top, LONG* right, LONG* bottom)
{
    HomePageInsightsWindow::GetFTURect(id, left, top, right, bottom);
}

TESSARA_EXPORT bool ComponentIsMaximized(const char* firstName, const char* secondName, bool maximized)
{
    const CUser* user = GetCurrentUser();
    CPersistentAggregateValueManager* store = user ? user->GetUsersAVM() : nullptr;
    if (!store)
        return false;
    OwnedVariant value;
    value.vt = VT_BOOL;
    value.boolVal = maximized ? 1 : 0;
    return store->SetValue(ComponentKey(firstName, secondName).c_str(), value) == S_OK;
}

// Only a stored 1 is maximised: a VARIANT_TRUE, all bits set, reads as not.
TESSARA_EXPORT bool IsComponentMaximized(const char* firstName, const char* secondName, bool fallback)
{
    const CUser* user = GetCurrentUser();
    if (!user)
        return false;
    const CPersistentAggregateValueManager* store = user->GetUsersAVM();
    if (!store)
        return fallback;
    OwnedVariant value;
    if (store->GetValue(ComponentKey(firstName, secondName).c_str(), &value) < 0 || value.vt != VT_BOOL)
        return fallback;
    return value.boolVal == 1;
}

TESSARA_EXPORT bool IsCompanyFileOpen()
{
    return SystemIsOpen();
}

TESSARA_EXPORT bool GetAccNumInAccNamePref()
{
    return FromPreferences([](const PrefsTag& preferences) { return preferences.GetUseANumbers(); });
}

TESSARA_EXPORT bool GetDisableOTMMs()
{
    return FromPreferences([](const PrefsTag& preferences) { return preferences.GetDisableOTMMs(); });
}

TESSARA_EXPORT void SetDisableOTMMs(bool disable)
{
    if (PrefsTag* preferences = PrefGetPrefHandle())
        preferences->SetDisableOTMMs(disable);
}

TESSARA_EXPORT bool IsInProductMessagingEnabled()
{
    return FromPreferences([](const PrefsTag& preferences) { return preferences.GetShowIPM(); });
}

TESSARA_EXPORT bool IsSalesTaxEnabled()
{
    return FromPreferences([](const PrefsTag& preferences) { return preferences.GetSalesTaxEnabled(); });
}

TESSARA_EXPORT bool IsTen99Enabled()
{
    return FromPreferences([](const PrefsTag& preferences) { return preferences.Get1099Enabled(); });
}

TESSARA_EXPORT LONG GetPayrollState()
{
    return FromPreferences([](const PrefsTag& preferences) { return preferences.GetPayrollState(); });
}

TESSARA_EXPORT bool ReadConfigFlag(const char* key)
{
    return IniFlag(kIniSection, key, false);
}

TESSARA_EXPORT void LaunchCustomBrowserForInsightsLASBox(const char* url, const char* browserName, const char* postData)
{
    if (!url || !browserName || !postData)
        return;
    HomePageInsightsWindow::SetBrowserGridFromInsightsLasBox(browserName);
    LaunchPageBrowser(url, browserName, postData);
}
