#pragma once

// The managed insights tab of the home page and its dashboard widgets.

#include "platform/windows/Types.h"

class HomePageInsightsWindow
{
public:
    // `permitted` says whether the current user may see insights at all.
    static HWND LaunchHomePageInsightsTab(HWND parent, int x, int y, int width, int height, bool permitted);

    static void RefreshDirtyWidgets(bool refresh);
    static void HomePageLoad(bool firstLoad, bool refresh);
    static void HomePageResized(int width, int height);
    static void MarkWidgetDirty(int widget);
    static void PrintInsightsTab(bool print);
    static void LogInsightsTabClickInfo(int click);
    static void SetLeftNavStatus(bool shown);
    // The window fills the four values for the element that `id` names.
    static void GetFTURect(LONG id, LONG* left, LONG* top, LONG* right, LONG* bottom);

    static void CoFileOpened();
    static void CoFileClosed();

    // Which browser the insights panel's learn-and-support grid shows.
    static void SetBrowserGridFromInsightsLasBox(const char* browserName);
};
