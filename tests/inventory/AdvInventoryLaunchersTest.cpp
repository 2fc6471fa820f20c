/*
 * Checks the functions that open the inventory windows, send window events to the managed layer,
 * run the item availability command and record usage. The host side is simulated: a test calls a
 * function, then looks at the journal of calls, the logged errors or the usage texts. Fail makes a
 * named host call go wrong and Script sets what it returns, which shows which functions catch an
 * exception and which let it pass. Log and journal gather entries across calls, so the loops clear
 * them at the start of each round.
 */
#include "standin/control/Clock.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Tracking.h"
#include "standin/control/Users.h"
#include "standin/control/Windows.h"
#include "tessara/inventory.h"
#include "tests/support/FaultSweep.h"

#include <limits>
#include <stdexcept>

namespace {

using AdvInventoryLaunchers = HostTest;

using Launcher = HWND (*)(HWND, int, int, int, int);

// One launcher with the host call it must make and the exact error it logs when that call throws.
struct GuardedLauncher
{
    Launcher launch;
    const char* call;
    const char* complaint;
};

// These launchers catch what the window throws. LaunchAdvInventoryUI_POMgmt has the same signature
// but lets the exception through, so it must stay out of this table.
constexpr GuardedLauncher kGuarded[] = {
    {LaunchAdvInventoryUI, "CAdvInventoryInterop::LaunchAdvInventoryUI",
     "AdvInventoryUIMgr: Error during Launch of Advance Inventory UI."},
    {LaunchActivityLogUI, "CAdvInventoryInterop::LaunchActivityLogUI",
     "AdvInventoryUIMgr: Error during Launch of Activity Log UI."},
    {LaunchCycleCountUI, "CAdvInventoryInterop::LaunchCycleCountUI",
     "AdvInventoryUIMgr: Error during launch of CycleCount UI."},
};

TEST_F(AdvInventoryLaunchers, AWindowThatThrowsGivesNullAndIsLoggedOnce)
{
    const HWND parent = MainWindow();
    for (const GuardedLauncher& launcher : kGuarded)
    {
        ClearLog();
        const HWND window = launcher.launch(parent, 10, 20, 300, 200);
        // The handle returned is the one the host made for this call, and the first launch logs
        // nothing. The single complaint expected below therefore comes from the failing launch.
        EXPECT_EQ(window, WindowNamed(launcher.call)) << launcher.call;
        EXPECT_NE(window, nullptr) << launcher.call;
        EXPECT_THAT(LastCallTo(launcher.call), ElementsAre(testing::_, "10", "20", "300", "200"));
        Fail(launcher.call, Fault::Exception);
        EXPECT_EQ(launcher.launch(parent, 10, 20, 300, 200), nullptr) << launcher.call;
        EXPECT_THAT(LoggedErrors(), ElementsAre(launcher.complaint));
    }

    // From here on nothing is caught: the exception of the host reaches the caller of these two
    // functions.
    EXPECT_NE(LaunchAdvInventoryUI_POMgmt(parent, 1, 2, 3, 4), nullptr);
    Fail("CAdvInventoryInterop::LaunchAdvInventoryUI_POMgmt", Fault::Exception);
    EXPECT_THROW(LaunchAdvInventoryUI_POMgmt(parent, 1, 2, 3, 4), InjectedFault);
    Fail("CAdvInventoryInterop::GetFTURect", Fault::Exception);
    EXPECT_THROW(GetRectForWarehouseMangerWorkFlowView(5, -6), InjectedFault);
    EXPECT_THAT(LastCallTo("CAdvInventoryInterop::GetFTURect"), ElementsAre("5", "-6"));
}

// The codes are what the managed layer receives: 4 and 5 for the closing of the two windows, 7 for
// going to the foreground and 6 for going to the background.
TEST_F(AdvInventoryLaunchers, TheWindowsEventsReachTheManagedLayerByTheirCodes)
{
    const std::pair<std::function<int()>, const char*> events[] = {
        {HandleSOFWClose, "4"},
        {HandlePOFWClose, "5"},
        {[] { return HandleSOFWGoesToForegroundOrBackground(true), 0; }, "7"},
        {[] { return HandleSOFWGoesToForegroundOrBackground(false), 0; }, "6"},
    };
    for (const auto& [send, code] : events)
    {
        ClearJournal();
        send();
        EXPECT_THAT(CallsTo("CAdvInventoryInterop::HandleMorvEvents"), ElementsAre(ElementsAre(code)));
        EXPECT_EQ(CallCount("CAdvInventoryInterop::~CAdvInventoryInterop"), 1u) << "made for the one call";
    }
    // The handlers hand back the managed layer's answer unchanged.
    Script("CAdvInventoryInterop::HandleMorvEvents", 9);
    EXPECT_EQ(HandleSOFWClose(), 9);
    EXPECT_EQ(HandlePOFWClose(), 9);
    Script("CAdvInventoryInterop::HandleMorvCycleCountWidgetClosingEvent", 3);
    EXPECT_EQ(HandleCycleCountWidgetClose(), 3);
}

TEST_F(AdvInventoryLaunchers, TheItemAvailabilityDialogGetsItsArgumentsInOrder)
{
    OpenCompany();
    std::vector<std::vector<std::pair<std::string, std::string>>> asked;
    LONG answer = 0;
    // The handler takes answer by reference, so changing the variable later changes what the
    // command returns. The entries are copied in the order they arrive, which makes the comparison
    // below sensitive to argument order.
    OnCommand("morvw:item_availability_dialog", [&](const CArguments& arguments) {
        auto& entries = asked.emplace_back();
        for (const auto& [key, value] : arguments.Entries())
            entries.emplace_back(key.c_str(), value.c_str());
        return answer;
    });
    OpenItemAvailablityCommand(7, 2, 3, "3/15/2024");
    // A date that cannot be read does not stop the command: it runs with an empty Date, and a
    // record number of 0 is passed on as "0".
    OpenItemAvailablityCommand(7, 0, 3, "soon");
    using Entries = std::vector<std::pair<std::string, std::string>>;
    EXPECT_THAT(
        asked,
        ElementsAre(
            Entries{{"RecordNumber1", "7"}, {"RecordNumber2", "2"}, {"RecordNumber3", "3"}, {"Date", "2024-03-15"}},
            Entries{{"RecordNumber1", "7"}, {"RecordNumber2", "0"}, {"RecordNumber3", "3"}, {"Date", ""}}));
    EXPECT_THAT(LoggedErrors(), IsEmpty());

    // A negative answer and an exception end the same way, with one logged error each and nothing
    // thrown to the caller.
    answer = -1;
    OpenItemAvailablityCommand(7, 2, 3, nullptr);
    Fail("ExecuteCommand", Fault::Exception);
    OpenItemAvailablityCommand(7, 2, 3, "3/15/2024");
    EXPECT_THAT(LoggedErrors(), ElementsAre("AdvInventoryUIMgr: Unable to execute Item Availablity command.",
                                            "AdvInventoryUIMgr: Unable to execute Item Availablity command."));
}

TEST_F(AdvInventoryLaunchers, UsageEventsCarryTheTimeTheAdminFlagAndTheCallersText)
{
    OpenCompany();
    // Noon less three hours plus five minutes is 09:05, which the text writes as "09 05 AM"
    // without a colon.
    SetNow(NoonOf({2026, 3, 3}) - 3 * 3600 + 5 * 60);
    TrackCycleCountRelatedActivities("Count=4");
    CurrentUser().admin = false;
    TrackPRCRelatedActivities("");
    // A null text is recorded just like an empty one: the entry ends after the comma that follows
    // ISADMIN.
    TrackPRCRelatedActivities(nullptr);
    EXPECT_THAT(UsageTexts(163), ElementsAre("TRACK=ADVINV_CYCLECOUNT,TIME=Mar 03,2026  09 05 AM,ISADMIN=true,Count=4",
                                             "TRACK=ADVINV_PICK,TIME=Mar 03,2026  09 05 AM,ISADMIN=false,",
                                             "TRACK=ADVINV_PICK,TIME=Mar 03,2026  09 05 AM,ISADMIN=false,"));

    // A moment that has no local time is refused rather than written.
    SetNow(std::numeric_limits<std::int64_t>::max());
    EXPECT_THROW(TrackCycleCountRelatedActivities("Count=5"), std::invalid_argument);
    The<Tracking>().hasTracker = false;
    // The clock goes back to a valid time first, as the call would otherwise throw before the lack
    // of a tracker could matter. The count stays at 3, so neither of the last two calls left an
    // entry.
    SetNow(NoonOf({2026, 3, 3}));
    TrackCycleCountRelatedActivities("Count=5");
    EXPECT_THAT(UsageTexts(163), SizeIs(3));
}

// The steps for the fault sweep, with a null parent window. Only the open company has to be
// arranged beforehand.
void LaunchAndTrack()
{
    for (const GuardedLauncher& launcher : kGuarded)
        launcher.launch(nullptr, 0, 0, 10, 10);
    HandleSOFWClose();
    HandleSOFWGoesToForegroundOrBackground(true);
    OpenItemAvailablityCommand(1, 0, 1, "3/15/2024");
    TrackPRCRelatedActivities("Picked=2");
}

FAULT_SWEEP(AdvInventoryLaunchers,
            {.name = "LaunchSendAndTrack", .arrange = [] { OpenCompany(); }, .act = LaunchAndTrack, .mayThrow = true});

} // namespace
