/*
 * Checks the bridge functions that stand between their callers and the multi-monitor engine, with
 * a simulated engine behind them. The tests set the engine's state, call a bridge function, and
 * read back what the engine was shown or what went into its log. Several tests then stop the
 * engine or take away the active child window, to pin down the fallback answer and the log entry
 * that goes with it.
 */
#include "standin/control/MultiMonitor.h"
#include "platform/host/MultiMonitorEngine/MmsEngine.h"
#include "tessara/customers.h"
#include "tests/support/FaultSweep.h"

namespace {

using MultiMonitorBridge = HostTest;

// Three cases are told apart: a known number, a number without a message, and a stopped engine.
// The last two both give an empty text, but only the stopped engine leaves a log entry.
TEST_F(MultiMonitorBridge, TheEnginesMessageIsAnAllocatedCopyOrTheAllocatedEmptyText)
{
    The<MultiMonitor>().messages[7] = "The monitor <b>2</b> is gone";
    EXPECT_EQ(TakeLocal(GetMultiMonitorErrorString(7)), "The monitor <b>2</b> is gone");
    EXPECT_EQ(TakeLocal(GetMultiMonitorErrorString(8)), "") << "no message for the number";

    The<MultiMonitor>().running = false;
    char* empty = GetMultiMonitorErrorString(7);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(TakeLocal(empty), "");
    // Exactly one entry also proves that asking for the unknown number 8 logged nothing.
    ASSERT_THAT(The<MultiMonitor>().log, SizeIs(1));
    EXPECT_EQ(The<MultiMonitor>().log[0].level, MmsLogLevel::Error);
    EXPECT_EQ(The<MultiMonitor>().log[0].message, "GetMultiMonitorErrorString:: engine instance is null");
}

// With the engine stopped, the error goes to the log and not to the screen, so the list of shown
// errors stays at one.
TEST_F(MultiMonitorBridge, AnErrorIsShownByTheEngineOrLoggedWithoutOne)
{
    ErrorMsgHTML("<p>Blind spot</p>");
    EXPECT_THAT(The<MultiMonitor>().shownErrors, ElementsAre("<p>Blind spot</p>"));
    The<MultiMonitor>().running = false;
    ErrorMsgHTML("<p>Again</p>");
    EXPECT_THAT(The<MultiMonitor>().shownErrors, SizeIs(1));
    ASSERT_THAT(The<MultiMonitor>().log, SizeIs(1));
    EXPECT_EQ(The<MultiMonitor>().log[0].file, "MultiMonitorBridge");
    EXPECT_FALSE(IsMultiMonitorEnabled()) << "no engine, nothing enabled";
}

TEST_F(MultiMonitorBridge, AModalWindowIsCentredOverTheActiveChildOrGetsAnEmptyRectangle)
{
    // Starts with values that are neither the expected answer nor zero, so the call must have
    // written the rectangle itself.
    RECT rect{1, 2, 3, 4};
    EXPECT_TRUE(GetCenterWindowCRect(400, 200, &rect));
    // The result is 400 wide and 200 high, as asked, and its middle lies at (600, 400). Both
    // functions must agree on it.
    EXPECT_EQ(rect, (RECT{400, 300, 800, 500}));
    EXPECT_EQ(GetMmsCenterWindowCRect(400, 200), (RECT{400, 300, 800, 500}));

    The<MultiMonitor>().activeChild.reset();
    // Filled again so that the empty rectangle below is seen to be written on failure, not left
    // over.
    rect = {1, 2, 3, 4};
    EXPECT_FALSE(GetCenterWindowCRect(400, 200, &rect));
    EXPECT_EQ(rect, RECT{});
    EXPECT_EQ(GetMmsCenterWindowCRect(400, 200), RECT{});
    // One entry for each of the two failed calls, so the second entry belongs to
    // GetMmsCenterWindowCRect.
    ASSERT_THAT(The<MultiMonitor>().log, SizeIs(2));
    EXPECT_EQ(The<MultiMonitor>().log[1].message,
              "GetMmsCenterWindowCRect :: failed to calculate center position for Modal dlg");
}

// The three calls go out in a fixed order, and each log index is then matched with its own level.
TEST_F(MultiMonitorBridge, TheManagedLayerWritesToTheEnginesLogAtThreeLevels)
{
    MmsLogErrorMessage("e");
    MmsLogWarningMessage("w");
    MmsLogInfoMessage("i");
    const auto& log = The<MultiMonitor>().log;
    ASSERT_THAT(log, SizeIs(3));
    EXPECT_EQ(log[0].level, MmsLogLevel::Error);
    EXPECT_EQ(log[1].level, MmsLogLevel::Warning);
    EXPECT_EQ(log[2].level, MmsLogLevel::Information);
    EXPECT_EQ(log[2].message, "i");
}

TEST_F(MultiMonitorBridge, TheWindowsCallsAreForwardedAndTheirAnswersKept)
{
    EXPECT_TRUE(LaunchMultiMonitorSelectionWindow("1,2"));
    EXPECT_EQ(LastCallTo("MultiMonitorWindow::LaunchMultiMonitorSelectionWindow"), Texts{"1,2"});
    The<MultiMonitor>().selectedMonitors = "2";
    EXPECT_STREQ(GetSelectedMonitors(), "2");
    EXPECT_EQ(GetCanvasSize(), 1);
    // A failure of the window's call comes back as false and is not turned into an exception.
    Fail("MultiMonitorWindow::ShowBlindSpotWindow");
    EXPECT_FALSE(ShowBlindSpotWindow());
    EXPECT_TRUE(InstallWpfHook());
    The<MultiMonitor>().enabled = true;
    EXPECT_TRUE(IsMultiMonitorEnabled());
}

// The message for number 1 is arranged so that the lookup has a text to copy, which takes the
// sweep through the allocation of a text that is not empty.
FAULT_SWEEP(MultiMonitorBridge, {.name = "EveryCall",
                                 .arrange = [] { The<MultiMonitor>().messages[1] = "m"; },
                                 .act =
                                     [] {
                                         IsMultiMonitorEnabled();
                                         ErrorMsgHTML("x");
                                         TakeLocal(GetMultiMonitorErrorString(1));
                                         RECT rect;
                                         GetCenterWindowCRect(10, 10, &rect);
                                         GetMmsCenterWindowCRect(10, 10);
                                         MmsLogInfoMessage("i");
                                         ShowBlindSpotWindow();
                                     },
                                 .mayThrow = true});

} // namespace
