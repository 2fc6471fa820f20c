#include "platform/host/AppServicesLib/NudgeHighlighter.h"
#include "standin/control/Commands.h"
#include "standin/control/Lists.h"
#include "standin/control/MessageLoop.h"
#include "tessara/navigation.h"
#include "tests/support/FaultSweep.h"

namespace {

using HostCommands = HostTest;

// Copies the texts before it clears the record; the other way round there would be nothing to
// return.
Texts TakeCommands()
{
    const Texts texts = CommandTextsRun();
    The<Commands>().ran.clear();
    return texts;
}

TEST_F(HostCommands, ATextIsSplitIntoItsNameAndPieces)
{
    // A text is cut at its ampersands, empty pieces are dropped, and the first piece is cut at its
    // first question mark. Later question marks belong to a value: "morvw:cmd?a=1?b=2&c=3?" gives
    // a the value "1?b=2" and c the value "3?", which are escaped when written back. A text
    // without a name, "?a=1", still reaches the host but yields 0, while texts with no pieces run
    // nothing.
    const struct
    {
        const char* text;
        Texts ran;
        int result;
    } cases[] = {
        {"morvw:morvbrowser?url=a&modal=no", {"morvw:morvbrowser?url=a&modal=no"}, 1},
        {"morvw:cmd", {"morvw:cmd"}, 1},
        {"morvw:cmd?", {"morvw:cmd"}, 1},
        {"morvw:cmd&a=1", {"morvw:cmd?a=1"}, 1},
        {"&morvw:cmd?&&a=1&&", {"morvw:cmd?a=1"}, 1},
        {"morvw:cmd?a=1?b=2&c=3?", {"morvw:cmd?a=1%3Fb%3D2&c=3%3F"}, 1},
        {"?a=1", {"?a=1"}, 0},
        {"&&&", {}, 0},
        {"", {}, 0},
        {nullptr, {}, 0},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(Value(each.text).Text());
        EXPECT_EQ(ProcessMorvCommand(each.text, false), each.result);
        EXPECT_EQ(TakeCommands(), each.ran);
    }
    EXPECT_EQ(PendingMessages(), 0u) << "a failure is not tried again";
}

TEST_F(HostCommands, ADelayedTextWaitsForTheLoopAndOnlyANegativeResultIsAFailure)
{
    // The result 1 says that the command was queued, not that it has run.
    EXPECT_EQ(ProcessMorvCommand("morvw:cmd?a=1", true), 1);
    EXPECT_THAT(CommandsRun(), IsEmpty());
    PumpMessages();
    EXPECT_EQ(CommandsRun().at(0).way, standin::Run::Delayed);

    // A positive result such as 7 counts as success and is reported as plain 1.
    Script("ExecuteCommand", 7);
    EXPECT_EQ(ProcessMorvCommand("morvw:cmd", false), 1);
    Fail("ExecuteCommandDelayed");
    EXPECT_EQ(ProcessMorvCommand("morvw:cmd", true), 0);
}

TEST_F(HostCommands, EachSchemeIsDecodedOnceInItsOwnWay)
{
    // This scheme decodes the whole link and then splits it, so %26 becomes a separator and b is
    // an argument. %2541 turns into %41 and stays so, since a second decoding would make it A.
    ProcessCustomBrowserCommand("MORVANE://morvw:cmd%3Fa%3D1%26b=%2541", true);
    // Here the link is split first and its pieces are decoded afterwards, so %26 ends up inside
    // the value of a. Both schemes are recognized whatever their case.
    ProcessCustomBrowserCommand("Morvane2://morvw:cmd?a=1%26b=%2541", true);
    ASSERT_THAT(CommandsRun(), SizeIs(2));
    EXPECT_THAT(CommandsRun()[0].arguments, ElementsAre(std::pair("a", "1"), std::pair("b", "%41")));
    EXPECT_THAT(CommandsRun()[1].arguments, ElementsAre(std::pair("a", "1&b=%41")));
}

TEST_F(HostCommands, ALinkRunsNowOrFromTheLoop)
{
    The<Commands>().modal = true;
    // The two commands registered here run at once when asked to; morvw:other, which is not
    // registered, waits for the loop.
    OnCommand(
        "morvw:allowed", [](const CArguments&) { return S_OK; }, true);
    OnCommand(
        "morvw:fails", [](const CArguments&) { return E_FAIL; }, true);
    // The column now holds what ran before the loop was pumped, later what ran after. A command
    // that fails at once is tried again from the loop. A browser command run at once gets
    // modal=yes unless it already has a modal argument, even an empty one; its name is matched
    // whole and without regard to case, so morvbrowser2 is not one.
    const struct
    {
        const char* link;
        bool runNow;
        Texts now, later;
    } cases[] = {
        {"morvane://morvw:allowed", true, {"morvw:allowed"}, {}},
        {"morvane://morvw:allowed", false, {}, {"morvw:allowed"}},
        {"morvane://morvw:other?a=1", true, {}, {"morvw:other?a=1"}},
        {"morvane://morvw:fails", true, {"morvw:fails"}, {"morvw:fails"}},
        {"morvane://morvw:MorvBrowser%3Furl%3Dx", true, {"morvw:MorvBrowser?url=x&modal=yes"}, {}},
        {"morvane2://morvw:morvbrowser?modal=", true, {"morvw:morvbrowser?modal="}, {}},
        {"morvane2://morvw:morvbrowser", false, {}, {"morvw:morvbrowser"}},
        {"morvane2://morvw:morvbrowser2", true, {}, {"morvw:morvbrowser2"}},
        {"morvane://", false, {}, {""}},
        {"https://ab/morvw:allowed", true, {}, {}},
        {"morvane:/", false, {}, {}},
        {nullptr, true, {}, {}},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(Value(each.link).Text());
        // The result is 0 for unknown schemes, failing commands and null alike, so a caller learns
        // nothing from it.
        EXPECT_EQ(ProcessCustomBrowserCommand(each.link, each.runNow), 0);
        EXPECT_EQ(TakeCommands(), each.now);
        PumpMessages();
        EXPECT_EQ(TakeCommands(), each.later);
    }
}

TEST_F(HostCommands, ABrowserThatFailedIsStillModalOnItsSecondTry)
{
    Fail("ExecuteCommand");
    ProcessCustomBrowserCommand("morvane://morvw:morvbrowser", true);
    // Lifted before the loop runs, so that the second try succeeds. The text it runs must still
    // carry the modal argument added for the first.
    ClearFaults();
    PumpMessages();
    EXPECT_THAT(CommandTextsRun(), ElementsAre("morvw:morvbrowser?modal=yes"));
}

TEST_F(HostCommands, ReportsOpenByKind)
{
    // Kind 1 passes the id on as text, while kind 0 reads a number from its start, so " 42x" gives
    // 42. 4294967338 is 2^32 + 42 and must stop at 2147483647 instead of wrapping round to 42.
    // Kind 7 has no command and runs an empty text.
    DisplayReport("42", 1);
    DisplayReport(" 42x", 0);
    DisplayReport("4294967338", 0);
    DisplayReport("42", 7);
    EXPECT_THAT(TakeCommands(),
                ElementsAre("morvw:stdreport_byid?id=42&origin=reportnav", "morvw:memorized_rpt?RecordNumber=42",
                            "morvw:memorized_rpt?RecordNumber=2147483647", ""));

    // The id is handed over as one argument, so its ampersand does not start another and %41 is
    // not decoded.
    DisplayReport("1&print=%41", 1);
    EXPECT_THAT(CommandsRun().at(0).arguments,
                ElementsAre(std::pair("id", "1&print=%41"), std::pair("origin", "reportnav")));
    EXPECT_EQ(CommandsRun().at(0).way, standin::Run::Now);
}

TEST_F(HostCommands, HelpAndSearchTrimOnlySpaces)
{
    NoticeRecorder<CNotifyNudgeHighlighter> nudges;
    // The cast gives both entries one type; nullptr beside a literal would leave the list's type
    // undeduced. A blank search sends a notice and a blank help topic does nothing, which makes
    // two notices in two rounds and no commands.
    for (const char* blank : {static_cast<const char*>(nullptr), "   "})
    {
        EnableHelp(blank);
        EnableSearch(blank);
    }
    ASSERT_THAT(nudges.notices, SizeIs(2));
    EXPECT_EQ(nudges.notices[0].name, "SearchFormOpened");

    EnableHelp("  HAP_X ");
    // The outer spaces go, but the tab is kept and arrives as %09.
    EnableSearch(" \tnuts & bolts ");
    ASSERT_THAT(CommandTextsRun(), ElementsAre("morvw:morvhelp?action=show&scope=topic&mode=default&hapid=HAP_X*",
                                               "morvw:morvsearch?searchtext=%09nuts%20%26%20bolts"));
    EXPECT_EQ(CommandsRun()[0].way, standin::Run::Now);
    EXPECT_EQ(CommandsRun()[1].way, standin::Run::InCurrentContext);
}

TEST_F(HostCommands, OnlyBalanceSheetAccountsHaveARegister)
{
    for (const AccntTypeType type : {AccntTypeType::Bank, AccntTypeType::CreditCard, AccntTypeType::Equity})
    {
        const int account = AddAccount({.name = "Account " + Value(type).Text(), .type = type});
        ShowAccountRegister(account);
        EXPECT_EQ(CommandsRun().at(0).way, standin::Run::InCurrentContext);
        EXPECT_THAT(TakeCommands(), ElementsAre("morvw:OpenAccountRegister?Account=" + std::to_string(account)));
    }

    const int sales = AddAccount({.name = "Sales", .type = AccntTypeType::Income});
    ShowAccountRegister(sales);
    // No account has this number, so the single report expected below belongs to Sales.
    ShowAccountRegister(sales + 1);
    EXPECT_THAT(CommandsRun(), IsEmpty());
    EXPECT_THAT(CallsTo("RptQuick"),
                ElementsAre(Texts{"23", "<null>", Value(GetAccntListPtr()).Text(), "0", std::to_string(sales)}));
}

// Ends by pumping, so that the delayed commands also run within the sweep. Account 1 is the bank
// account that the sweep arranges.
void RunEveryKindOfCommand()
{
    ProcessMorvCommand("morvw:cmd?a=1", true);
    ProcessCustomBrowserCommand("morvane://morvw:cmd", true);
    ProcessCustomBrowserCommand("morvane2://morvw:morvbrowser?url=x", false);
    DisplayReport("1", 0);
    EnableHelp("topic");
    EnableSearch("text");
    ShowAccountRegister(1);
    PumpMessages();
}

// Pumping again as the tidy step clears messages left behind when a fault ends the run before its
// own pump.
FAULT_SWEEP(HostCommands, {.name = "All",
                           .arrange = [] { AddAccount({.name = "Bank", .type = AccntTypeType::Bank}); },
                           .act = RunEveryKindOfCommand,
                           .tidy = PumpMessages,
                           .mayThrow = true});

} // namespace
