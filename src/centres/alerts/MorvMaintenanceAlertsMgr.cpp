// The maintenance alerts' windows, their buttons, and what the host asks about the alerts.

#include "platform/host/AlertsCoreLib/MaintenanceAlertNotices.h"
#include "platform/host/AppServicesLib/MorvProActiveCDS.h"
#include "platform/host/FeatureServicesLib/ProtocolEnforcementState.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/UtilitiesLib/ReDirectFile.h"
#include "platform/interop/MaintenanceAlerts.h"
#include "platform/windows/Gdi.h"
#include "src/foundation/Commands.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Owner.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/dpi/ScreenContext.h"
#include "src/foundation/tracking/Tracking.h"
#include "tessara/centres.h"

#include <cstring>

namespace {

// The comparison with this name is exact and case-sensitive; any other name opens the general
// alerts window.
constexpr const char* kComplianceAlert = "morv_tls_compliance";
constexpr const char* kCloseCommand = "morvw:close_alerts";
// Starts with a backslash because GetAlertConfigPath appends it to the folder with no separator of
// its own.
constexpr const char* kConfigurationFile = "\\Components\\MorvProActive\\AlertConfiguration.xml";
constexpr ULONG kProActiveEvent = 212;
constexpr short kAlertOn = 1;
constexpr short kHiddenFromDashboard = 4;
// A WPF unit is 1/96 inch, so at this density one pixel is one unit and the scale is 1.
constexpr double kStandardPixelsPerInch = 96.0;

// Each button closes the alert through the host, which decides by the window's word whether the window goes too.
void CloseAlert(const wchar_t* alertName, const wchar_t* needWindowClose, const char* visibility)
{
    // Converted outside the guarded part, because the complaint still needs the name once that
    // part has failed.
    const Util::TString alert(alertName);
    Guarded([&] { LogError("MorvMaintenanceAlerts: Unable to perform Maintenance action - %s\n", alert); },
            [&] {
                CArguments arguments;
                arguments.PutString("AlertName", alert);
                arguments.PutString("AlertVisibility", visibility);
                arguments.PutString("NeedWindowClose", Util::TString(needWindowClose));
                ExecuteCommand(CCommandAndArgs(kCloseCommand, arguments));
            });
}

// This handler and the next two differ only in the AlertVisibility word they send;
// LaunchMorvMaintenanceAlerts registers all three, so they share one signature.
void OnDismissMaintenanceAlertsCommand(wchar_t* alertName, wchar_t* needWindowClose)
{
    CloseAlert(alertName, needWindowClose, "Dismiss");
}

void OnIgnoreMaintenanceAlertsCommand(wchar_t* alertName, wchar_t* needWindowClose)
{
    CloseAlert(alertName, needWindowClose, "Ignore");
}

void OnRemindMaintenanceAlertLaterCommand(wchar_t* alertName, wchar_t* needWindowClose)
{
    CloseAlert(alertName, needWindowClose, "RemindLater");
}

struct PixelsPerInch
{
    double x = kStandardPixelsPerInch;
    double y = kStandardPixelsPerInch;
};

// GetDeviceCaps can report 0, which as a divisor in CollectRuleErrors would give an infinite size,
// so a value not above 0 counts as 96.
double Known(int pixelsPerInch)
{
    return pixelsPerInch > 0 ? pixelsPerInch : kStandardPixelsPerInch;
}

// The screen's, or the standard where it cannot say.
PixelsPerInch ScreenPixelsPerInch()
{
    PixelsPerInch density;
    // Each axis falls back separately: a report of 144 and 0 becomes 144 and 96.
    if (const ScreenContext screen = TakeScreenContext(); screen)
        density = {Known(GetDeviceCaps(screen.Get(), LOGPIXELSX)), Known(GetDeviceCaps(screen.Get(), LOGPIXELSY))};
    return density;
}

// The host's findings in its own order. The window may grow to the launch size, in device-independent units.
void CollectRuleErrors(ComplianceInteropDataHelper& data, int width, int height)
{
    std::vector<sEnforcementRuleErrorCategory> categories;
    for (const EnforcementRuleErrorCategory& category : ProtocolEnforcementState::getInstance().GetErrorCategories())
    {
        // The reference points into categories and could dangle after the next emplace_back, so it
        // is used only within its own pass.
        sEnforcementRuleErrorCategory& collected = categories.emplace_back();
        collected.categoryName = category.GetCategoryName();
        for (const EnforcementRuleError& error : category.GetErrors())
            collected.errors.push_back(
                {error.GetHeader(), error.GetDescription(), error.GetActionButtonText(), error.GetActionButtonLink()});

        const PixelsPerInch density = ScreenPixelsPerInch();
        // At 144 pixels per inch the scale is 144 / 96 = 1.5, so a launch width of 1200 pixels
        // becomes 800 units.
        data.SetWPFMaxWidth(width / (density.x / kStandardPixelsPerInch));
        data.SetWPFMaxHeight(height / (density.y / kStandardPixelsPerInch));
    }
    data.CreateAlertModelData(std::move(categories));
}

} // namespace

// Registers the button handlers first, so that they are in place when the window opens. A failure
// there is logged and the launch still goes on.
TESSARA_EXPORT HWND LaunchMorvMaintenanceAlerts(HWND parent, int x, int y, int width, int height, const char* alertName)
{
    Guarded("MorvMaintenanceAlerts: Unable to launch Morv Maintenance Alerts", [] {
        RegisterForDismissMaintenanceAlertsCommand(OnDismissMaintenanceAlertsCommand);
        RegisterForIgnoreMaintenanceAlertsCommand(OnIgnoreMaintenanceAlertsCommand);
        RegisterForRemindMaintenanceAlertLaterCommand(OnRemindMaintenanceAlertLaterCommand);
        MorvMaintenanceAlertsViewModel::InitMorvMaintenanceAlertsViewModelEvents();
    });
    auto data = std::make_unique<ComplianceInteropDataHelper>();
    // The null test has to come first, since strcmp must not be given a null pointer. On this path
    // data stays unfilled and is freed on return.
    if (!alertName || std::strcmp(alertName, kComplianceAlert) != 0)
        return MorvMaintenanceAlertsWindow::Launch(parent, x, y, width, height, alertName);
    CollectRuleErrors(*data, width, height);
    // Ownership of data is given up here, so it has to be filled before this line and not used
    // after it.
    return MorvMaintenanceAlertsWindow::LaunchComplianceAlertsWindow(parent, x, y, width, height, std::move(data));
}

// Registers only the dismiss handler, the same function the alerts window uses, so a dismissal
// from either goes through CloseAlert.
TESSARA_EXPORT HWND LaunchMorvDiagnosticsDashboard(HWND parent, int x, int y, int width, int height)
{
    Guarded("MorvDiagnosticsDashboard: Unable to launch Morv Diagnostic Dashboard", [] {
        RegisterForDismissMaintenanceAlertsCommand(OnDismissMaintenanceAlertsCommand);
        MorvDiagnosticsDashboardViewModel::InitMorvDashBoardViewModelEvents();
    });
    return MorvDiagnosticsDashboardWindow::Launch(parent, x, y, width, height);
}

TESSARA_EXPORT char* GetAlertConfigPath()
{
    const Util::TString folder =
        Util::ReDirectFile::GetReDirectFileInstance()->GetDirectoryFromId(Util::BaseDirectory::Data);
    // The path is built in a local string, so the host gets a copy that outlives this call.
    return LocalCopy(folder + kConfigurationFile);
}

// True only for an alert that is on and not hidden: state 1 with visibility 4 gives false, state 1
// with visibility 0 gives true. Without preferences the answer is false.
TESSARA_EXPORT bool GetAlertVisibilityInDashboard(std::string alertId)
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    if (!preferences)
        return false;
    const Util::TString id(alertId);
    const short state = preferences->GetMorvProActiveAlertState(id);
    const short visibility = preferences->GetMorvProActiveAlertVisibilityState(id);
    return state == kAlertOn && visibility != kHiddenFromDashboard;
}

// The answer is also 0 when the preferences cannot be reached.
TESSARA_EXPORT int GetAvailableMaintenanceAlertsCount()
{
    const PrefsTag* preferences = PrefGetPrefHandle();
    return preferences ? static_cast<int>(preferences->GetCurrentVisibleAlerts().size()) : 0;
}

TESSARA_EXPORT bool GetOnlineBackupError()
{
    return MorvDiagnosticsDashboardViewModel::GetOnlineBackupError();
}

TESSARA_EXPORT void ClearHostWinAlertMap()
{
    MorvMaintenanceAlertsWindow::ClearHostWinAlertMap();
}

TESSARA_EXPORT void LogMorvProActive_TrackEvent(const char* text)
{
    if (text)
        TrackText(kProActiveEvent, text);
}

// The function called here lacks the s of Alerts, so this is a call to another function and not to
// itself.
TESSARA_EXPORT void NotifyMaintenanceAlertsChanged(unsigned int alert, bool changed)
{
    NotifyMaintenanceAlertChanged(alert, changed);
}

// Goes to the dashboard's view model, while RefreshAlertsListAfterMorvProactiveStart goes to the
// alert configuration.
TESSARA_EXPORT void RefreshAlertsListAfterMorvProactiveProcess()
{
    MorvDiagnosticsDashboardViewModel::RefreshAlertsListAfterMorvProactiveProcess();
}

TESSARA_EXPORT void RefreshMorvProActiveCDSBridge(bool flag)
{
    MorvProActiveCDS::GetInstance()->RefreshMorvProActiveCDS(flag);
}
