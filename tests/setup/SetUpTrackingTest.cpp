#include "standin/control/Clock.h"
#include "standin/control/Commands.h"
#include "standin/control/Configuration.h"
#include "standin/control/Tracking.h"
#include "tessara/identity.h"
#include "tessara/setup.h"
#include "tests/support/FaultSweep.h"

namespace {

using SetUpTracking = HostTest;

TEST_F(SetUpTracking, EachExportSendsItsEventOrNothing)
{
    struct Case
    {
        std::function<void()> send;
        std::vector<UsageEvent> events;
    };
    using enum UsageEvent::Kind;
    const Case cases[] = {
        {[] { TrackBillTrackerInfo("bills"); }, {{220, "bills", Text}}},
        {[] { TrackBillTrackerInfo(nullptr); }, {}},
        {[] { TrackCustomizeViewBalancesEvents(-4); }, {{57, "-4", Number}}},
        {[] { TrackESDScreenEventsMsg(""); }, {}},
        {[] { TrackESDScreenEventsMsg("esd"); }, {{219, "esd", Text}}},
        {[] { TrackFormObjEvent(70000); }, {{3, "70000", Number}}},
        {[] { TrackHelpLinkClick(""); }, {{221, "", Text}}},
        {[] { TrackLeftNavWPFStringEvents("nav"); }, {{180, "nav", Text}}},
        {[] { TrackPayrollGenericEvent(nullptr); }, {}},
        {[] { TrackPayrollGenericEvent("pay"); }, {{238, "pay", Text}}},
        {[] { TrackRibbonEvents(2); }, {{55, "2", Number}}},
        {[] { TrackUserSelection("pick"); }, {{179, "pick", Text}}},
        {[] { TrackPAAFEvents(8); }, {{53, "8", Number}}},
        {[] { PAAFEventTracker(9); }, {{53, "9", Number}}},
    };
    for (const Case& each : cases)
    {
        The<Tracking>().events.clear();
        each.send();
        EXPECT_EQ(UsageEvents(), each.events);
    }
    // Without a tracker nothing is sent, and nothing breaks.
    The<Tracking>() = {.hasTracker = false};
    TrackPAAFEvents(8);
    TrackHelpLinkClick("help");
    EXPECT_THAT(UsageEvents(), IsEmpty());
}

struct LoginListener : CNotify<CNotifyUserLoggedIntoCompanyFile>, CNotify<CNotifyUserLoggedOutOfCompanyFile>
{
    void OnNotify(const CNotifyUserLoggedIntoCompanyFile&) override { heard.push_back("in"); }
    void OnNotify(const CNotifyUserLoggedOutOfCompanyFile&) override { heard.push_back("out"); }
    std::vector<std::string> heard;
};

TEST_F(SetUpTracking, LoginSyncTellsTheListenersOnlyWhileItsSwitchIsOn)
{
    LoginListener listener;
    TrackLoginSync("TOVRALOGIN");
    SetSwitch("TovraLoginNotices", "IsEnabled");
    TrackLoginSync("tovralogin");
    TrackLoginSync("TOVRALOGIN");
    TrackLoginSync("TOVRALOGOUT");
    TrackLoginSync(nullptr);
    EXPECT_EQ(listener.heard, (std::vector<std::string>{"in", "out"}));
    EXPECT_EQ(UsageTexts(191),
              (std::vector<std::string>{"TOVRALOGIN", "tovralogin", "TOVRALOGIN", "TOVRALOGOUT", "<null>"}));
}

TEST_F(SetUpTracking, TheChecksReminderIsAnAlertNamedAfterItsMoment)
{
    SetNow(NoonOf(DateType32(2024, 3, 15)) - 3 * 3600 + 5 * 60);
    MorvSetupChecksReminder();
    MorvSetupChecksReminder();
    ASSERT_THAT(CommandsRun(), SizeIs(2));
    const RanCommand& alert = CommandsRun().back();
    EXPECT_EQ(alert.name, "morvw:new_alert");
    EXPECT_EQ(alert.way, Run::InCurrentContext);
    EXPECT_EQ(alert.arguments,
              (std::vector<std::pair<std::string, std::string>>{
                  {"name", "MorvSetup_03/15/2024 09:05:00"},
                  {"messagetext", "Save time and keep better records by printing checks from Morvane."},
                  {"action", "http://marketplace.morvane.com/MORVCHECKS_ALERT"},
                  {"context", "Company Navigator,AlertsManager,ReminderPopup"},
                  {"description", "Enter the data once and Morvane will print it on the check for you."},
                  {"profile", ""},
                  {"daysuntildue", "7"},
                  {"daysbefore", "0"},
                  {"daysafter", "60"}}));
    EXPECT_EQ(CommandsRun().front().arguments, alert.arguments);
}

FAULT_SWEEP(SetUpTracking, {.name = "Events", .act = [] {
                                TrackLoginSync("TOVRALOGIN");
                                TrackPAAFEvents(1);
                                TrackRibbonEvents(2);
                            }});

} // namespace
