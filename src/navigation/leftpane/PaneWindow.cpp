// The pane's window, icons, open-windows list and section positions: each a call of the pane's view model or window.

#include "platform/host/AppServicesLib/System.h"
#include "platform/host/ConfigEngineLib/CGlobalValueCache.h"
#include "platform/host/SettingsLib/PanePositions.h"
#include "src/foundation/Guard.h"
#include "src/foundation/OwnedVariant.h"
#include "src/foundation/Text.h"
#include "tessara/navigation.h"

#include <memory>

namespace {

template <Util::Status (*Read)(int&)>
void GetPosition(int* position)
{
    if (position)
        static_cast<void>(Read(*position));
}

template <Util::Status (*Write)(int)>
void SetPosition(int position)
{
    static_cast<void>(Write(position));
}

} // namespace

HWND LaunchLeftNavForm(HWND parent, int x, int y, int width, int height)
{
    return LeftNavPaneWindow::LaunchLeftNavForm(parent, x, y, width, height);
}

void CollapseWindow()
{
    LeftNavPaneViewModel().SetWindowExpanded(false);
}

void ExpandWindow()
{
    LeftNavPaneViewModel().SetWindowExpanded(true);
}

void SetLeftNavBarPaneCollapseButtonState(bool state)
{
    Guarded("LeftNavPaneMgr::SetLeftNavBarPaneCollapseButtonState : Failed to call "
            "LeftNavPaneViewModel::SetLeftNavBarPaneCollapseButtonState() function.\n",
            [state] { LeftNavPaneViewModel().SetLeftNavBarPaneCollapseButtonState(state); });
}

void ChangeConfirmed()
{
    LeftNavPaneViewModel().ChangeConfirmed();
}

void ChangeCancelled()
{
    LeftNavPaneViewModel().ChangeCancelled();
}

void RunNativeTestCases(const char* first, const char* second)
{
    LeftNavPaneWindow::RunNativeTestCases(ToBstrOrNull(first).Get(), ToBstrOrNull(second).Get());
}

void AddIconToLeftPanel(const char* title, const char* command, const char* image, int batchCommand,
                        const char* toolTip)
{
    // The view model keeps what it needs of the icon, so the holder goes once it has been handed over.
    const auto icon = std::make_unique<MorvShortCuts>();
    icon->SetTitle(ToBstrOrNull(title).Get());
    icon->SetMorvCommand(ToBstrOrNull(command).Get());
    icon->SetImage(ToBstrOrNull(image).Get());
    icon->SetBatchCommand(batchCommand);
    icon->SetToolTip(ToBstrOrNull(toolTip).Get());
    LeftNavPaneViewModel().Add(icon->GetWrapper());
}

void RemoveAllIcons()
{
    LeftNavPaneViewModel().RemoveAll();
}

void LoadIconImageFromLocal(int index, const char* imagePath)
{
    LeftNavPaneViewModel().UpdateIconImage(index, ToBstrOrNull(imagePath).Get());
}

void RefreshMyAppsSection()
{
    LeftNavPaneViewModel().RefreshMyAppsPane();
}

void SMRefreshMyAppsSection()
{
    if (!SystemIsOpen())
        return LogInfo("call to SMRefreshMyAppsSection is made when company file is closed. Hence My Apps section is "
                       "not refreshed.");
    LeftNavPaneViewModel().RefreshMyAppsPane();
}

void SaveAppSubscriptionStatus(const char* appName, short subscribed)
{
    CGlobalValueCache* cache = CGlobalValueCache::GetCache();
    if (!cache)
        return;
    const Util::TString key = Util::TString(appName) + ".SubscriptionStatus";
    OwnedVariant value;
    value.vt = VT_BOOL;
    value.boolVal = subscribed ? VARIANT_TRUE : VARIANT_FALSE;
    static_cast<void>(cache->SetValue(key.c_str(), value));
}

void InvokeOrbixAppCommandHandler(Util::TString& command)
{
    LeftNavPaneViewModel().InvokeOrbixAppCommandHandler(ToBstr(command).Get());
}

void AddItemToOWList(std::int64_t id, const char* title)
{
    LeftNavPaneViewModel().AddItemToOpenWindowList(id, ToBstrOrNull(title).Get());
}

void RemoveItemFromOWList(const char* title)
{
    LeftNavPaneViewModel().RemoveItemFromOpenWindowList(ToBstrOrNull(title).Get());
}

void RenameItemInOWList(std::int64_t id, const char* title)
{
    LeftNavPaneViewModel().RenameItemInOpenWindowList(id, ToBstrOrNull(title).Get());
}

void FocusItemInOWList(std::int64_t id)
{
    LeftNavPaneViewModel().FocusItemInOpenWindowList(id);
}

void OpenWindowsViewSelected()
{
    LeftNavPaneViewModel().OpenWindowsViewSelected();
}

void GetAlertsPosPreference(int* position)
{
    GetPosition<GetAlertsPreference>(position);
}

void SetAlertsPosPreference(int position)
{
    SetPosition<SetAlertsPreference>(position);
}

void GetBalancesPosPreference(int* position)
{
    GetPosition<GetBalancesPreference>(position);
}

void SetBalancesPosPreference(int position)
{
    SetPosition<SetBalancesPreference>(position);
}

void GetMyAppsPosPreference(int* position)
{
    GetPosition<GetMyAppsPreference>(position);
}

void SetMyAppsPosPreference(int position)
{
    SetPosition<SetMyAppsPreference>(position);
}

void GetOpenWindowsPosPreference(int* position)
{
    GetPosition<GetOpenWindowsPreference>(position);
}

void SetOpenWindowsPosPreference(int position)
{
    SetPosition<SetOpenWindowsPreference>(position);
}

void GetReportsPosPreference(int* position)
{
    GetPosition<GetReportsPreference>(position);
}

void SetReportsPosPreference(int position)
{
    SetPosition<SetReportsPreference>(position);
}

void GetSearchPosPreference(int* position)
{
    GetPosition<GetSearchPreference>(position);
}

void SetSearchPosPreference(int position)
{
    SetPosition<SetSearchPreference>(position);
}

void GetShortCutsPosPreference(int* position)
{
    GetPosition<GetShortCutsPreference>(position);
}

void SetShortCutsPosPreference(int position)
{
    SetPosition<SetShortCutsPreference>(position);
}
