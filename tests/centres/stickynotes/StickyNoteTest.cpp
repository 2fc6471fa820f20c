#include "standin/control/StickyNote.h"
#include "standin/control/Commands.h"
#include "standin/control/Windows.h"
#include "tessara/centres.h"
#include "tests/support/FaultSweep.h"

namespace {

using StickyNoteWindow = HostTest;
using RemindersExpander = HostTest;

HWND Launch()
{
    return LaunchStickyNoteUI(nullptr, 5, 6, 200, 150);
}

TEST_F(StickyNoteWindow, LaunchHandsOverTheCallbacksThenHooksTheEvents)
{
    EXPECT_NE(Launch(), nullptr);
    EXPECT_EQ(
        CallOrder({"Register", "StickyNote"}),
        (Texts{"RegisterForExecuteMorvCommandStickyNote", "RegisterForStickyNoteLoadDataCommandEvent",
               "RegisterForStickyNoteSetPosition", "StickyNoteViewModelEventWrapper", "StickyNoteWindow::Launch"}));
    EXPECT_THAT(LastCallTo("StickyNoteWindow::Launch"), ElementsAre("<null>", "5", "6", "200", "150"));

    CallBack("RegisterForExecuteMorvCommandStickyNote", "morvw:opentodo?id=3");
    ASSERT_THAT(CommandsRun(), SizeIs(1));
    EXPECT_EQ(CommandsRun().back().text, "morvw:opentodo?id=3");
}

TEST_F(StickyNoteWindow, TheNoteIsAlwaysTbd)
{
    Launch();
    The<StickyNote>().note = "typed before";
    CallBack("RegisterForStickyNoteLoadDataCommandEvent");
    EXPECT_EQ(The<StickyNote>().note, "TBD");
}

TEST_F(StickyNoteWindow, ThePositionIsTheMainClientAreaTopFirst)
{
    Launch();
    FindWindow(MainWindow())->rect = {.left = 10, .top = 20, .right = 810, .bottom = 620};
    CallBack("RegisterForStickyNoteSetPosition");
    EXPECT_EQ(The<StickyNote>().position, (NotePosition{.top = 20, .left = 10, .width = 800, .height = 600}));

    The<StickyNote>().position.reset();
    Fail("GetMorvClientWind");
    CallBack("RegisterForStickyNoteSetPosition");
    EXPECT_EQ(The<StickyNote>().position, std::nullopt);
}

TEST_F(RemindersExpander, TheHeaderCrossesAsTextAndNullAsNull)
{
    EXPECT_NE(LaunchReminderWPFExpander(nullptr, 1, 2, 300, 40, "Reminders (3) \xE0 faire"), nullptr);
    EXPECT_THAT(LastCallTo("RemindersWindow::LaunchReminderWPFExpander"),
                ElementsAre("<null>", "1", "2", "300", "40", "Reminders (3) \xE0 faire"));
    UpdateExpanderHeader("Reminders (4)");
    UpdateExpanderHeader(nullptr);
    EXPECT_THAT(CallsTo("RemindersWindow::UpdateExpanderHeader"), ElementsAre(Texts{"Reminders (4)"}, Texts{"<null>"}));

    Fail("RemindersWindow::UpdateExpanderHeader");
    EXPECT_THROW(UpdateExpanderHeader("lost"), InjectedFault);
}

FAULT_SWEEP(StickyNote,
            {.name = "Road",
             .act =
                 [] {
                     Launch();
                     CallBack("RegisterForStickyNoteLoadDataCommandEvent");
                     CallBack("RegisterForStickyNoteSetPosition");
                 },
             .mayThrow = true},
            {.name = "Expander",
             .act = [] { LaunchReminderWPFExpander(nullptr, 0, 0, 1, 1, "R"), UpdateExpanderHeader("S"); },
             .mayThrow = true});

} // namespace
