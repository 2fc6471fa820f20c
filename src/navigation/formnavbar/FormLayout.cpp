// The front form follows its ribbon: expanded or collapsed, a new tab, full-screen super-max mode.

#include "platform/host/AppServicesLib/LayoutChanged.h"
#include "platform/host/AppServicesLib/NudgeHighlighter.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/ShellWindowLib/MainFrame.h"
#include "platform/interop/FormNavBar.h"
#include "src/navigation/formnavbar/FrontTransactionForm.h"
#include "tessara/navigation.h"

namespace {

constexpr short kInvoiceForm = 724;
constexpr short kSalesReceiptForm = 729;
constexpr int kSuperMaxKind = 1;

// What super-max mode and the shipping-manager nudge work on.
bool HasFormAndManager(const FrontTransactionForm& front)
{
    return front.form && front.manager;
}

// How the front window was before super-max mode last began, for when it ends.
struct SavedWindow
{
    WINDOWPLACEMENT placement{};
    UINT showCommand = 0;
};

SavedWindow g_saved;

WINDOWINFO& SavedWindowInfo()
{
    static WINDOWINFO info;
    info.cbSize = sizeof info;
    return info;
}

void NotifyLayoutChanged(HWND window)
{
    CNotify<CNotifyLayoutChanged>::NotifyAll({.window = window});
}

// A form without a manager still follows its ribbon; the notice then carries what the host's accessor gives for no
// manager.
void FollowRibbon(const FrontTransactionForm& front, bool expanded)
{
    front.form->OnRibbonExpandCollapse(expanded);
    front.form->ResizeForRibbon(expanded, true);
    NotifyLayoutChanged(FormMgrGetWindow(front.manager));
}

// Without a company there is no preference, and the window is maximised as usual.
bool KeepsWindowSize()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences && preferences->GetOneWindowMode();
}

void SaveAndMaximize(HWND window, const WINDOWPLACEMENT& placement)
{
    g_saved = {placement, placement.showCmd};
    GetWindowInfo(window, &SavedWindowInfo());
    if (!KeepsWindowSize())
        SendMessageA(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
}

// Only a window that was shown normally goes back; one that was maximised already stays so.
void Restore(HWND window)
{
    if (g_saved.showCommand != SW_SHOWNORMAL)
        return;
    const RECT& rect = SavedWindowInfo().rcWindow;
    SetWindowPos(window, nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_SHOWWINDOW);
    SetWindowPlacement(window, &g_saved.placement);
}

// The main frame gives up or takes back the room of its bars, and the form grows or shrinks by as much.
void SwitchMainFrame(const FrontTransactionForm& front, bool on)
{
    LONG width = 0;
    LONG height = 0;
    FormWinGetSize(front.record, &width, &height);
    const HWND managerWindow = FormMgrGetWindow(front.manager);
    RECT before{};
    GetWindowRect(managerWindow, &before);
    UIGetMainFrame()->SuperMaxMode(on, kSuperMaxKind);
    RECT after = before;
    GetWindowRect(managerWindow, &after);
    FormMgrDoMessage(front.manager, kFormMgrResize, 0, 0, width + after.Width() - before.Width(),
                     height + after.Height() - before.Height());
}

} // namespace

TESSARA_EXPORT void OnFormResizeOnRibbonExpandCollapse(bool expanded)
{
    if (const FrontTransactionForm front; front.form)
        FollowRibbon(front, expanded);
}

TESSARA_EXPORT void OnSuperMaxMode(bool on)
{
    const FrontTransactionForm front;
    if (!HasFormAndManager(front))
        return;
    WINDOWPLACEMENT placement{};
    if (on && GetWindowPlacement(front.window, &placement))
        SaveAndMaximize(front.window, placement);
    if (front.form->IsRibbonExpanded() != on)
        FollowRibbon(front, on);
    if (NameHistorySubform* history = front.form->GetNameHistorySubform())
        history->SetSuperMaxMode(on);
    SwitchMainFrame(front, on);
    if (!on)
        Restore(front.window);
    NotifyLayoutChanged(FormMgrGetWindow(front.manager));
}

TESSARA_EXPORT void ResrictSuperMaxInMultiMonitorMode(bool restrict)
{
    MorvFormNavBarControl::ResrictSuperMaxInMultiMonitorMode(restrict);
}

TESSARA_EXPORT void RibbonTabSelectionChanged()
{
    const HWND window = WMFrontWindow();
    if (!window)
        return;
    NotifyLayoutChanged(window);
    if (FormMgrTag* manager = FormWinGetMgrHandle(RecordOf(window)))
        FormMgrInval(manager, false);
}

TESSARA_EXPORT void ShowShippingManagerNudge()
{
    const FrontTransactionForm front;
    if (!HasFormAndManager(front))
        return;
    const short id = front.form->GetFormId();
    const char* nudge = id == kInvoiceForm        ? "ShippingManagerInvoice"
                        : id == kSalesReceiptForm ? "ShippingManagerCashSale"
                                                  : nullptr;
    if (nudge)
        CNotify<CNotifyNudgeHighlighter>::NotifyAll({.controls = {}, .formManager = front.manager, .name = nudge});
}
