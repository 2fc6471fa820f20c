#include "platform/interop/HomePageInsights.h"

#include "platform/host/HomeDashboardLib/Controller.h"
#include "standin/control/Insights.h"
#include "standin/control/Modules.h"
#include "standin/control/Windows.h"

using namespace standin;

namespace {

int ReleaseController()
{
    return Record("ReleaseController").Or(0);
}

} // namespace

void standin::InstallHomeDashboard()
{
    const LibraryFunction release(kHomeDashboardLibrary, "ReleaseController", ReleaseController);
}

HWND HomePageInsightsWindow::LaunchHomePageInsightsTab(HWND parent, int x, int y, int width, int height, bool permitted)
{
    return LaunchWindow("HomePageInsightsWindow::LaunchHomePageInsightsTab", parent, x, y, width, height, permitted);
}

void HomePageInsightsWindow::RefreshDirtyWidgets(bool refresh)
{
    Record("HomePageInsightsWindow::RefreshDirtyWidgets", refresh);
}

void HomePageInsightsWindow::HomePageLoad(bool firstLoad, bool refresh)
{
    Record("HomePageInsightsWindow::HomePageLoad", firstLoad, refresh);
}

void HomePageInsightsWindow::HomePageResized(int width, int height)
{
    Record("HomePageInsightsWindow::HomePageResized", width, height);
}

void HomePageInsightsWindow::MarkWidgetDirty(int widget)
{
    Record("HomePageInsightsWindow::MarkWidgetDirty", widget);
}

void HomePageInsightsWindow::PrintInsightsTab(bool print)
{
    Record("HomePageInsightsWindow::PrintInsightsTab", print);
}

void HomePageInsightsWindow::LogInsightsTabClickInfo(int click)
{
    Record("HomePageInsightsWindow::LogInsightsTabClickInfo", click);
}

void HomePageInsightsWindow::SetLeftNavStatus(bool shown)
{
    Record("HomePageInsightsWindow::SetLeftNavStatus", shown);
}

// The four values are scripted as the call's outputs 1 to 4; unscripted they are 0.
void HomePageInsightsWindow::GetFTURect(LONG id, LONG* left, LONG* top, LONG* right, LONG* bottom)
{
    const Reply reply = Record("HomePageInsightsWindow::GetFTURect", id);
    LONG* const outputs[] = {left, top, right, bottom};
    for (std::size_t index = 0; index < std::size(outputs); ++index)
    {
        if (outputs[index])
            *outputs[index] = reply.Output<LONG>(index + 1);
    }
}

void HomePageInsightsWindow::CoFileOpened()
{
    Record("HomePageInsightsWindow::CoFileOpened");
}

void HomePageInsightsWindow::CoFileClosed()
{
    Record("HomePageInsightsWindow::CoFileClosed");
}

void HomePageInsightsWindow::SetBrowserGridFromInsightsLasBox(const char* browserName)
{
    Record("HomePageInsightsWindow::SetBrowserGridFromInsightsLasBox", browserName);
}
