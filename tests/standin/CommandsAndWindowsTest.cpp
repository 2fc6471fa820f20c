/*
 * Exercises the simulated command dispatcher, message loop, windows and message boxes. Commands
 * and boxes are not only carried out but also recorded, and the tests read those records back.
 * Delayed commands wait in a queue until PumpMessages runs them, so nothing is recorded for them
 * before that call.
 */
#include "platform/host/AppServicesLib/AppMsg.h"
#include "platform/host/FormsLib/MessageBoxes.h"
#include "platform/host/UtilitiesLib/Uri.h"
#include "standin/control/Commands.h"
#include "standin/control/Forms.h"
#include "standin/control/MessageLoop.h"
#include "standin/control/Windows.h"
#include "tests/support/HostTest.h"

namespace {

using CommandsAndWindows = HostTest;

TEST_F(CommandsAndWindows, AnyArgumentSurvivesTheCommandText)
{
    std::string everyByte;
    for (int byte = 1; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    CArguments arguments;
    // Both the name and the value hold & and =, so the command text must escape them for the
    // argument to be found again under its exact name.
    arguments.PutString("a&=b", everyByte);

    ExecuteCommand(CCommandAndArgs(Util::TString(CCommandAndArgs("morvw:cmd", arguments))));
    EXPECT_EQ(CommandsRun().at(0).Argument("a&=b"), everyByte);
}

TEST_F(CommandsAndWindows, DecodingKeepsWhatIsNoEscape)
{
    // Only a percent sign with two hexadecimal digits is decoded: %4a becomes J and %41 becomes A.
    // The plus sign, %00 and the incomplete or malformed escapes stay as they are.
    Util::TString text = "%4a+%00%-1%4g%%41%4";
    Util::DecodeURIComponent(text, Util::UriRules::Standard);
    EXPECT_EQ(text, "J+%00%-1%4g%A%4");
}

TEST_F(CommandsAndWindows, TheLoopRunsInOrderAndForgetsAMessageThatWasNeverFinished)
{
    struct Unfinished : AppMsg
    {
        Unfinished() { throw InjectedFault(); }
        void ProcessMsg() override {}
    };
    OnCommand("morvw:first", [](const CArguments&) { return ExecuteCommandDelayed(CCommandAndArgs("morvw:third")); });
    ExecuteCommandDelayed(CCommandAndArgs("morvw:first"));
    // The AppMsg part is complete when the derived constructor throws, so its destructor runs and
    // the pump must not meet the dead message.
    EXPECT_THROW(new Unfinished, InjectedFault);
    ExecuteCommandInCurrentContextDelayed(CCommandAndArgs("morvw:second"));

    EXPECT_EQ(PumpMessages(), 3u);
    // The first command queues the third while it runs, so the third lands behind the second,
    // which was already waiting.
    EXPECT_THAT(CommandTextsRun(), ElementsAre("morvw:first", "morvw:second", "morvw:third"));
}

TEST_F(CommandsAndWindows, AHostedWindowLiesInItsParentAndGoesWithIt)
{
    const HWND parent = OpenForm(nullptr, {100, 50, 900, 650}).window;
    const HWND hosted = LaunchWindow("Pane::Launch", parent, 10, 20, 300, 200);
    RECT rect{};
    GetWindowRect(hosted, &rect);
    // The position is relative to the parent: 100 + 10 and 50 + 20 give the corner, and adding 300
    // and 200 gives 410 and 270.
    EXPECT_EQ(rect, (RECT{110, 70, 410, 270}));

    DestroyWindow(parent);
    EXPECT_FALSE(IsWindow(hosted));
    EXPECT_EQ(The<Desktop>().front, nullptr);
}

TEST_F(CommandsAndWindows, MessageBoxesAreKeptAndAnsweredAsScripted)
{
    const Util::SourceContext source;
    MessageContextContainer(0, source).MorvMSG_MessageO(nullptr, nullptr, MessageIcon::Information, MessageButtons::Ok,
                                                        kNoMessageId, kMessageTitleAndText, "Title", "Text",
                                                        kMessageEnd);
    // The scripted answer has to be in place before the box is asked for.
    Script("MorvConfirmMsgO", 0);
    EXPECT_FALSE(MorvConfirmMsgO(0, source, "Sure?", "Delete", true));
    EXPECT_THAT(ShownMessages(), ElementsAre(ShownMessage{ShownMessage::Information, -1, "Title", "Text"},
                                             ShownMessage{ShownMessage::Question, 0, "Delete", "Sure?"}));
}

} // namespace
