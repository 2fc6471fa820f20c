#pragma once

// The insights tab of the home page. Nothing here catches: a failure of the host or of the tab reaches the caller.

#include "platform/windows/Types.h"
#include "tessara/export.h"

// The tab is told whether the current user may see insights.
TESSARA_EXPORT HWND LaunchHomePageInsights(HWND parent, int x, int y, int width, int height);

// These three do nothing for a user who may not see insights.
TESSARA_EXPORT void InsightsRefreshDirtyWidgets();
TESSARA_EXPORT void InsightsRefreshOnHomePageLoad(bool firstLoad);
TESSARA_EXPORT void MarkWidgetDirty(int widget);

TESSARA_EXPORT void InsightsRefreshOnHomePageResize(int width, int height);
TESSARA_EXPORT void PrintInsightsTab(bool print);
TESSARA_EXPORT void LogInsightsTabClickInfo(int click);
TESSARA_EXPORT void SetLeftNavStatus(bool shown);
// The tab fills the four values.
TESSARA_EXPORT void GetFtuRectInsights(LONG id, LONG* left, LONG* top, LONG* right, LONG* bottom);

// Whether a dashboard component is maximised, kept for each user under both names. Storing answers whether the
// user's store took the value. Reading answers false with no current user, and the default when the user has no
// store or no such value.
TESSARA_EXPORT bool ComponentIsMaximized(const char* firstName, const char* secondName, bool maximized);
TESSARA_EXPORT bool IsComponentMaximized(const char* firstName, const char* secondName, bool fallback);

// The company's preferences. With no company open each answers false, or 0, and the setter does nothing.
TESSARA_EXPORT bool IsCompanyFileOpen();
TESSARA_EXPORT bool GetAccNumInAccNamePref();
TESSARA_EXPORT bool GetDisableOTMMs();
TESSARA_EXPORT void SetDisableOTMMs(bool disable);
TESSARA_EXPORT bool IsInProductMessagingEnabled();
TESSARA_EXPORT bool IsSalesTaxEnabled();
TESSARA_EXPORT bool IsTen99Enabled();
TESSARA_EXPORT LONG GetPayrollState();

// A flag of the data ini's insights section: on unless its value begins with 0, and off when it is missing.
TESSARA_EXPORT bool ReadConfigFlag(const char* key);

// Opens the insights panel's learn-and-support browser. Does nothing when any of the texts is null.
TESSARA_EXPORT void LaunchCustomBrowserForInsightsLASBox(const char* url, const char* browserName,
                                                         const char* postData);
