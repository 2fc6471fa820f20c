// What the set-up windows open and run: other windows, host commands, and the steering of the main window.

#include "platform/host/AppServicesLib/FirstOpen.h"
#include "platform/host/AppServicesLib/System.h"
#include "platform/host/BrowserLib/AppShellBrowserBuilder.h"
#include "platform/host/BrowserLib/MorvWebBrowser.h"
#include "platform/host/CommandsUiLib/BatchCommands.h"
#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "platform/host/FormsLib/MessageBoxes.h"
#include "platform/host/SettingsLib/ApproveLaunchFeature.h"
#include "platform/host/SettingsLib/CUser.h"
#include "platform/host/ShellWindowLib/Instance.h"
#include "platform/host/ShellWindowLib/MainWindow.h"
#include "platform/interop/QuickSetupWindow.h"
#include "platform/interop/SetUpTasks.h"
#include "src/foundation/Commands.h"
#include "src/foundation/Text.h"
#include "src/foundation/browser/BoxBrowser.h"
#include "tessara/setup.h"

namespace {

constexpr int kNewCompanyQuestion = 4900;
constexpr int kNewCompanyYes = 340;
constexpr int kNewCompanyNo = 341;
constexpr int kAdministratorsOnly = 5100;
constexpr int kAdministratorsOnlyHelp = 96;
constexpr int kClassicBrowserResource = 32560;
constexpr int kWidestNavBar = 32767;

// The result is handed back, but the launchers below drop it, so a failed command does not show in
// what they return.
LONG RunInCurrentContext(const char* command)
{
    return RunCommandText(command, ExecuteCommandInCurrentContext);
}

void LaunchBrowserCommand(const char* url, bool modal)
{
    // The address travels as an argument of its own, so an & or ? in it does not become part of
    // the command's text. The modal argument is left out altogether when it is not wanted, rather
    // than set to "no".
    CArguments arguments;
    arguments.PutString("url", url);
    if (modal)
        arguments.PutString("modal", "yes");
    ExecuteCommand(CCommandAndArgs("morvw:morvbrowser", arguments));
}

} // namespace

// Nothing is taken over from the source object: the parameter is unnamed and there is no
// initializer list.
ConfigureFeaturesWindow::ConfigureFeaturesWindow(const ConfigureFeaturesWindow&) {}

ConfigureFeaturesWindow::~ConfigureFeaturesWindow() = default;

TESSARA_EXPORT HWND LaunchQuickSetUpUI(HWND parent, int x, int y, int width, int height)
{
    return QuickSetupWindow::Launch(parent, x, y, width, height);
}

TESSARA_EXPORT HWND LaunchQuickSetUpBusinessInfoUI(HWND parent, int x, int y, int width, int height)
{
    // The flag is passed as the text "true", not as a bool; the temporary string lives until the
    // call returns.
    return QuickSetupWindow::LaunchBusinessInfo(parent, x, y, width, height, ToBstr("true").Get());
}

TESSARA_EXPORT HWND LaunchSetUpStartWorkUI(HWND parent, int x, int y, int width, int height)
{
    return SetUpTasksStartWorkWindow::Launch(parent, x, y, width, height);
}

TESSARA_EXPORT HWND LaunchSubscriptionFeaturesSetup(HWND parent, int x, int y, int width, int height)
{
    return ConfigureFeaturesWindow::Launch(parent, x, y, width, height);
}

TESSARA_EXPORT LONG LaunchAddFavoriteReportsWindow()
{
    RunInCurrentContext("morvw:leftnavcustomizereports");
    return 0;
}

TESSARA_EXPORT LONG LaunchCustomizeAccountBalancesWindow()
{
    RunInCurrentContext("morvw:CustomizeAccountBalances");
    return 0;
}

TESSARA_EXPORT void StartNewCompany()
{
    MessageContextContainer context(0, Util::SourceContext());
    // An answer of 0 starts nothing; any other value opens the quick set-up.
    if (context.YesNoMsgO(GetMorvWinInstance(), kNewCompanyQuestion, kNewCompanyYes, kNewCompanyNo, 1, false) != 0)
        RunInCurrentContext("morvw:QuickSetup");
}

TESSARA_EXPORT void UpdateCompanyBusinessInfo()
{
    // The same command as in StartNewCompany, but without the question and with
    // skipSetUpUserScreen set.
    RunInCurrentContext("morvw:QuickSetup?skipSetUpUserScreen=true");
}

TESSARA_EXPORT LONG StartWorksCustomSalesForm()
{
    // The two literals join into one command, so the & that ends the first must stay: it separates
    // Height=197 from Width=300.
    RunInCurrentContext("morvw:browser?modal=y&HideURL=y&unique=y&Showtoolbar=n&Center=y&relativeURL=y&Height=197&"
                        "Width=300&hapID=HAP_CUSTOMIZE_FORMS&url=components/forms/customize.htm");
    return 0;
}

TESSARA_EXPORT LONG StartWorksExecuteMorvCommand(const char* command)
{
    RunCommandText(command, ExecuteCommand);
    return 0;
}

TESSARA_EXPORT LONG StartWorksExecuteMorvCommandDelayed(const char* command)
{
    // Differs from StartWorksExecuteMorvCommand only in the executor handed to RunCommandText.
    RunCommandText(command, ExecuteCommandDelayed);
    return 0;
}

TESSARA_EXPORT LONG StartWorksLaunchBrowser(const char* url)
{
    LaunchBrowserCommand(url, false);
    return 0;
}

TESSARA_EXPORT LONG StartWorksLaunchBrowserModal(const char* url)
{
    LaunchBrowserCommand(url, true);
    return 0;
}

// The home page first, so that the start-work page opens over it.
TESSARA_EXPORT LONG StartWorksWin()
{
    // Both commands use the delayed executor; mixing a direct and a delayed one could reverse
    // their order.
    RunCommandText("morvw:HomePage", ExecuteCommandDelayed);
    RunCommandText("morvw:SetUpTasksStartWork", ExecuteCommandDelayed);
    return 0;
}

// Only an administrator may open the app launch pad, and only while the company is not shared.
TESSARA_EXPORT LONG MorvLaunchPadWin()
{
    // The only refusal for which this function shows a message itself.
    if (!CurrentUserIsAdminUser())
    {
        WarnMsgO(0, Util::SourceContext(), GetMorvWinInstance(), kAdministratorsOnly, kAdministratorsOnlyHelp, false);
        return 0;
    }
    // In multi-user mode the approval is not asked for at all, since the first test already
    // settles the condition.
    if (MultiUserMode() || !ApproveLaunchFeature(ProgramFeature::AppLaunchPad, UserAction::View, false).ApproveAll())
        return 0;
    // Cleared only after the checks have passed, so a refused attempt leaves the first-open state
    // as it was.
    SetIsFirstTimeOpen(false);
    RunCommandText("morvw:appLaunchPad", ExecuteCommandDelayed);
    return 0;
}

TESSARA_EXPORT LONG CollapseLeftNavBar()
{
    SetNavBarWidth(0);
    return 0;
}

TESSARA_EXPORT LONG ExpandLeftNavBar()
{
    // Asks for 32767 where collapsing asks for 0. The width before a collapse is not remembered
    // here, so expanding does not bring it back.
    SetNavBarWidth(kWidestNavBar);
    return 0;
}

TESSARA_EXPORT void EnableFTUForApps()
{
    CallFTUForApps();
}

TESSARA_EXPORT LONG ExecuteMorvCommandCmdId(LONG commandId)
{
    // An id of 0 means no command and is skipped.
    if (commandId != 0)
        ExecMorvBatchCommand(commandId);
    return 0;
}

TESSARA_EXPORT LONG FocusWindow(HWND window)
{
    ChooseWindow(window);
    return 0;
}

TESSARA_EXPORT LONG LaunchCustomizeNavBarWindow()
{
    EditIconbarPreferences(nullptr);
    return 0;
}

TESSARA_EXPORT void ShowMorvMessageWithLink(const char* text)
{
    MorvInfoMsgO(0, Util::SourceContext(), text, true);
}

TESSARA_EXPORT void MorvLaunchOrbixLoginWin(const char** text)
{
    // The outer pointer and the text it points to may each be null; either way null goes to
    // ToSystemBstr. The string is held in a variable so that it outlives the launch call.
    const Bstr login = ToSystemBstr(text ? *text : nullptr);
    QuickSetupWindow::LaunchOrbixLoginWindow(GetMorvFrameWind(), 0, 0, 0, 0, login.Get(),
                                             IsFirstTimeOpenAfterUpgrade());
}

TESSARA_EXPORT void LaunchCustomBrowserForRSL(const char* url, const char* gridName)
{
    if (!url || !gridName)
        return;
    // The grid name is set before the browser is launched, so that it is in place when the page
    // opens.
    SetUpTasksWindow::SetBrowserGridFromRSL(ToBstr(gridName).Get());
    LaunchPageBrowser(url, gridName);
}

// The embedded browser, or the classic one where that cannot start; the classic window owns itself once started.
TESSARA_EXPORT LONG LaunchMorvInternalBrowser(const char* url, const char* extra)
{
    // The arguments have to be set before StartCEFBrowsing, whose answer of 0 ends the function
    // here. `extra` plays no part on this path; only the classic browser below receives it.
    AppShellBrowserBuilder browser("LaunchMorvInternalBrowser", nullptr);
    browser.SetStringArgument("url", url);
    browser.SetStringArgument("ShowNavigationBar", "0");
    browser.SetIntArgument("xOffset", 0);
    browser.SetIntArgument("yOffset", 0);
    browser.SetStringArgument("ShowStatusBar", "0");
    if (browser.StartCEFBrowsing(url, 0, 0, CArguments()) == 0)
        return 0;

    std::unique_ptr<MorvWebBrowser> classic(
        MorvWebBrowser::Create(GetMorvWinInstance(), kClassicBrowserResource, nullptr, nullptr, 0, false, 0));
    if (!classic)
        return E_FAIL;
    classic->SetStartingScreenOffset(0, 0);
    // On a non-zero answer the unique_ptr still owns the window and deletes it on return.
    if (classic->StartBrowsing(nullptr, -1, -1, 1, 0, 0) != 0)
        return 0;
    // Given up before navigating: were it still owned here, the return would delete a window that
    // now owns itself.
    MorvWebBrowser* const started = classic.release();
    started->NavigateEx(url, nullptr, extra);
    AppShellBrowserBuilder::EnableCEFBrowserTracking("IE_BROWSING", "LaunchMorvInternalBrowser", url);
    return 0;
}
