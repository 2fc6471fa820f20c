/*
 * Checks how the maintenance alert and dashboard windows are launched, how their buttons reach the
 * host, and how alert preferences and notices are passed on. Most tests set up the shared
 * MaintenanceAlerts object, launch a window, and then read the recorded calls, commands, log lines
 * or the compliance data the launch left behind. Buttons can be pressed with CallBack only after a
 * launch has registered them. ComplianceInteropDataHelper is also tested alone for its copy and
 * move behaviour, and a fault sweep runs the main paths at the end.
 */
#include "standin/control/Alerts.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Tracking.h"
#include "standin/control/Windows.h"
#include "tessara/centres.h"
#include "tests/support/FaultSweep.h"

namespace {

// The one alert name that opens the compliance window. It is matched exactly, so other capitals or
// a trailing space lead to the ordinary alert window.
constexpr const char* kCompliance = "morv_tls_compliance";

using Argument = std::pair<std::string, std::string>;

// Derives four distinct texts from one word, so a swapped field shows up: "a" gives "a", "a
// explained", "Fix a" and "morvw:fix?a".
EnforcementRuleError Finding(const std::string& header)
{
    return {header, header + " explained", "Fix " + header, "morvw:fix?" + header};
}

// The same four texts in the record type the window data uses. It must stay in step with Finding,
// field by field.
FourStringRecord Expected(const std::string& header)
{
    return {header, header + " explained", "Fix " + header, "morvw:fix?" + header};
}

// The fixed arguments show up in the journal as "<null>", "1" and "2", followed by width and
// height.
HWND Launch(const char* alert, int width = 900, int height = 600)
{
    return LaunchMorvMaintenanceAlerts(nullptr, 1, 2, width, height, alert);
}

class Alerts : public HostTest
{
protected:
    // A reference to the shared object, so a test sees what a launch stored in it.
    MaintenanceAlerts& alerts = The<MaintenanceAlerts>();
};

TEST_F(Alerts, TheComplianceWindowGetsTheFindingsInTheHostsOrder)
{
    // TLS stands before Ciphers, so the expected order would fail if the categories were sorted by
    // name.
    alerts.ruleErrors = {{"TLS", {Finding("a"), Finding("b"), Finding("c")}}, {"Ciphers", {Finding("d")}}};
    // 144 dots per inch is one and a half times the standard 96, so 900 by 600 pixels become 600
    // by 400 units.
    The<Desktop>().dpiX = The<Desktop>().dpiY = 144;

    EXPECT_NE(Launch(kCompliance), nullptr);

    ASSERT_NE(alerts.complianceData, nullptr);
    EXPECT_THAT(alerts.complianceData->GetErrors(),
                ElementsAre(sEnforcementRuleErrorCategory{{Expected("a"), Expected("b"), Expected("c")}, "TLS"},
                            sEnforcementRuleErrorCategory{{Expected("d")}, "Ciphers"}));
    EXPECT_EQ(alerts.complianceData->GetWPFMaxWidth(), 600);
    EXPECT_EQ(alerts.complianceData->GetWPFMaxHeight(), 400);
    // The launch itself still receives the unscaled size; only the maximum sizes in the data are
    // converted.
    EXPECT_THAT(LastCallTo("MorvMaintenanceAlertsWindow::LaunchComplianceAlertsWindow"),
                ElementsAre("<null>", "1", "2", "900", "600"));
    EXPECT_EQ(CallCount("MorvMaintenanceAlertsWindow::Launch"), 0u);
}

TEST_F(Alerts, WithoutFindingsTheComplianceWindowIsEmptyAndUnsized)
{
    // With a size worked out, 120 dots would turn 900 into 720. The zeros below show that without
    // findings the screen is not asked at all.
    The<Desktop>().dpiX = 120;
    Launch(kCompliance);
    EXPECT_THAT(alerts.complianceData->GetErrors(), IsEmpty());
    EXPECT_EQ(alerts.complianceData->GetWPFMaxWidth(), 0);
    EXPECT_EQ(alerts.complianceData->GetWPFMaxHeight(), 0);
    EXPECT_EQ(CallCount("GetDeviceCaps"), 0u);
}

TEST_F(Alerts, AScreenThatCannotSayCountsAsStandard)
{
    // A finding is needed here, because without one the sizes stay 0 whatever the screen answers.
    alerts.ruleErrors = {{"TLS", {Finding("a")}}};
    The<Desktop>().dpiX = The<Desktop>().dpiY = 192;
    // Without a device context both directions fall back to 96, so 480 by 240 stays as it is
    // despite the 192 set above.
    Fail("GetDC");
    Launch(kCompliance, 480, 240);
    EXPECT_EQ(alerts.complianceData->GetWPFMaxWidth(), 480);
    EXPECT_EQ(alerts.complianceData->GetWPFMaxHeight(), 240);

    ClearFaults();
    // The first query succeeds and the second fails: the width is halved from 480 to 240 at 192
    // dots, while the height keeps its 240. Each direction falls back separately.
    Fail("GetDeviceCaps", Fault::Status, 1);
    Launch(kCompliance, 480, 240);
    EXPECT_EQ(alerts.complianceData->GetWPFMaxWidth(), 240);
    EXPECT_EQ(alerts.complianceData->GetWPFMaxHeight(), 240);
}

TEST_F(Alerts, AnyOtherNameOpensTheAlertsOwnWindow)
{
    alerts.ruleErrors = {{"TLS", {Finding("a")}}};
    // Near misses of the compliance name, an ordinary name and null. Each goes to the ordinary
    // window with its name unchanged.
    for (const char* alert :
         std::initializer_list<const char*>{"MORV_TLS_COMPLIANCE", "morv_tls_compliance ", "backup", nullptr})
    {
        EXPECT_NE(Launch(alert), nullptr);
        EXPECT_EQ(LastCallTo("MorvMaintenanceAlertsWindow::Launch").back(), alert ? alert : "<null>");
    }
    // No compliance data is built and the findings are not even fetched, although one exists.
    EXPECT_EQ(alerts.complianceData, nullptr);
    EXPECT_EQ(CallCount("ProtocolEnforcementState::GetErrorCategories"), 0u);
}

TEST_F(Alerts, ABrokenRegistrationIsLoggedAndTheWindowsOpenAllTheSame)
{
    // The dashboard does not register this command, so the fault spoils the alert window's hooks
    // and leaves the first dashboard launch whole.
    Fail("RegisterForIgnoreMaintenanceAlertsCommand");
    EXPECT_NE(Launch("backup"), nullptr);
    EXPECT_NE(LaunchMorvDiagnosticsDashboard(nullptr, 0, 0, 10, 10), nullptr);
    // Now the second dashboard launch fails too, before it reaches its view model events, which is
    // why their initialisation is counted once.
    Fail("RegisterForDismissMaintenanceAlertsCommand");
    EXPECT_NE(LaunchMorvDiagnosticsDashboard(nullptr, 0, 0, 10, 10), nullptr);

    EXPECT_FALSE(alerts.alertEventsHooked);
    EXPECT_TRUE(alerts.dashboardEventsHooked);
    EXPECT_THAT(LoggedErrors(), ElementsAre("MorvMaintenanceAlerts: Unable to launch Morv Maintenance Alerts",
                                            "MorvDiagnosticsDashboard: Unable to launch Morv Diagnostic Dashboard"));
    EXPECT_EQ(CallCount("MorvDiagnosticsDashboardViewModel::InitMorvDashBoardViewModelEvents"), 1u);
}

TEST_F(Alerts, TheDashboardHasOnlyTheDismissButton)
{
    LaunchMorvDiagnosticsDashboard(nullptr, 0, 0, 10, 10);
    EXPECT_TRUE(IsRegistered("RegisterForDismissMaintenanceAlertsCommand"));
    EXPECT_FALSE(IsRegistered("RegisterForIgnoreMaintenanceAlertsCommand"));
    EXPECT_FALSE(IsRegistered("RegisterForRemindMaintenanceAlertLaterCommand"));
}

TEST_F(Alerts, EachButtonClosesTheAlertThroughTheHost)
{
    Launch("backup");
    // Each registration is paired with the word the host receives as AlertVisibility; this word is
    // all that tells the three buttons apart in the command.
    const std::pair<const char*, const char*> buttons[] = {
        {"RegisterForDismissMaintenanceAlertsCommand", "Dismiss"},
        {"RegisterForIgnoreMaintenanceAlertsCommand", "Ignore"},
        {"RegisterForRemindMaintenanceAlertLaterCommand", "RemindLater"},
    };
    for (const auto& [button, visibility] : buttons)
    {
        // "maybe" is no truth value, yet it arrives as it is: the close flag is passed on as text.
        // The accented byte must survive as well.
        CallBack(button, "Caf\xE9 backup", "maybe");
        const RanCommand& ran = CommandsRun().back();
        EXPECT_EQ(ran.name, "morvw:close_alerts");
        EXPECT_THAT(ran.arguments,
                    ElementsAre(Argument{"AlertName", "Caf\xE9 backup"}, Argument{"AlertVisibility", visibility},
                                Argument{"NeedWindowClose", "maybe"}));
    }
}

TEST_F(Alerts, AButtonThatFailsIsLoggedWithTheAlert)
{
    Launch("backup");
    // The exception must stay inside the callback and become one log line that names the alert.
    Fail("ExecuteCommand", Fault::Exception);
    CallBack("RegisterForIgnoreMaintenanceAlertsCommand", "backup", "true");
    EXPECT_THAT(LoggedErrors(), ElementsAre("MorvMaintenanceAlerts: Unable to perform Maintenance action - backup\n"));
}

TEST_F(Alerts, TheConfigurationLiesInTheDataFolder)
{
    // The text holds two backslashes in a row before Components, and the comparison is exact.
    EXPECT_EQ(TakeLocal(GetAlertConfigPath()),
              "C:\\ProgramData\\Pellion\\Morvane\\\\Components\\MorvProActive\\AlertConfiguration.xml");
}

TEST_F(Alerts, VisibilityAndCountComeFromTheCompanysPreferences)
{
    // Preferences are set before a company is open, so the first checks show that they do not
    // count until OpenCompany.
    SetAlertPreferences("on", 1, 0);
    SetAlertPreferences("hidden", 1, 4);
    SetAlertPreferences("off", 2, 0);
    SetVisibleAlerts({"on", "other"});
    EXPECT_FALSE(GetAlertVisibilityInDashboard("on"));
    EXPECT_EQ(GetAvailableMaintenanceAlertsCount(), 0);

    OpenCompany();
    // Of these, only the pair 1 and 0 makes an alert visible. A last value of 4, a first value of
    // 2, or no preference at all hides it.
    for (const auto& [alert, visible] : {std::pair{"on", true}, {"hidden", false}, {"off", false}, {"new", false}})
        EXPECT_EQ(GetAlertVisibilityInDashboard(alert), visible) << alert;
    EXPECT_EQ(GetAvailableMaintenanceAlertsCount(), 2);
}

TEST_F(Alerts, TheRestIsPassedToTheHostAndTheWindows)
{
    // A null text is dropped: a single usage event is expected although two calls are made.
    LogMorvProActive_TrackEvent(nullptr);
    LogMorvProActive_TrackEvent("Alert=backup");
    // The largest 32-bit unsigned value, which must arrive without turning negative.
    NotifyMaintenanceAlertsChanged(4294967295u, true);
    RefreshMorvProActiveCDSBridge(false);
    alerts.onlineBackupError = true;
    ClearHostWinAlertMap();
    RefreshAlertsListAfterMorvProactiveProcess();

    EXPECT_THAT(UsageEvents(), ElementsAre(UsageEvent{212, "Alert=backup"}));
    EXPECT_THAT(alerts.changes, ElementsAre(AlertChange{4294967295u, true}));
    EXPECT_THAT(alerts.storeRefreshes, ElementsAre(false));
    EXPECT_TRUE(GetOnlineBackupError());
    EXPECT_EQ(alerts.hostWindowMapsCleared, 1);
    EXPECT_EQ(alerts.dashboardRefreshes, 1);
}

TEST(ComplianceData, CopiesAreDeepAndTakingOverEmptiesTheSource)
{
    std::vector<sEnforcementRuleErrorCategory> errors{{{Expected("a")}, "TLS"}};
    ComplianceInteropDataHelper data;
    data.SetWPFMaxWidth(3);
    data.CreateAlertModelData(std::move(errors));
    // The helper takes the vector over, so the caller's is expected to be empty afterwards.
    EXPECT_THAT(errors, IsEmpty());

    ComplianceInteropDataHelper copy(data);
    // Replaces the source's errors after copying. The copy still holding one error shows that they
    // share nothing.
    data.CreateAlertModelData({});
    data.SetWPFMaxHeight(5);
    EXPECT_THAT(copy.GetErrors(), SizeIs(1));
    EXPECT_EQ(copy.GetWPFMaxWidth(), 3);

    // A second name for the same object allows a self-assignment without writing one openly, which
    // compilers may warn about. The errors must survive it.
    const ComplianceInteropDataHelper& same = copy;
    copy = same;
    EXPECT_THAT(copy.GetErrors(), SizeIs(1));
    // An ordinary assignment has to drop the old error as well as bring over the new height.
    copy = data;
    EXPECT_THAT(copy.GetErrors(), IsEmpty());
    EXPECT_EQ(copy.GetWPFMaxHeight(), 5);
}

// The company is opened because alert visibility is false without one, which would leave the
// preference unused.
void ArrangeFindings()
{
    OpenCompany();
    The<MaintenanceAlerts>().ruleErrors = {{"TLS", {Finding("a"), Finding("b")}}};
    SetAlertPreferences("backup", 1, 0);
}

// The two window launches may let an exception out; the buttons may not, as their callbacks log
// failures instead.
FAULT_SWEEP(MaintenanceAlerts,
            {.name = "Compliance", .arrange = ArrangeFindings, .act = [] { Launch(kCompliance); }, .mayThrow = true},
            {.name = "Buttons",
             .arrange = [] { ArrangeFindings(), Launch("backup"); },
             .act =
                 [] {
                     // The alert window was opened while arranging, so its buttons are already
                     // registered here.
                     CallBack("RegisterForDismissMaintenanceAlertsCommand", "backup", "true");
                     CallBack("RegisterForRemindMaintenanceAlertLaterCommand", "backup", "false");
                 }},
            {.name = "Dashboard",
             .arrange = ArrangeFindings,
             .act =
                 [] {
                     LaunchMorvDiagnosticsDashboard(nullptr, 0, 0, 10, 10);
                     GetAlertVisibilityInDashboard("backup");
                     GetAvailableMaintenanceAlertsCount();
                     TakeLocal(GetAlertConfigPath());
                 },
             .mayThrow = true});

} // namespace
