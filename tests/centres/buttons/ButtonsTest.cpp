/*
 * Checks the XML document of buttons that GetMessgeDataFromMsgDB builds from message records.
 * Tests add records with AddMessage, call Describe for a context and compare the whole document,
 * so element order, escaping and omitted elements all count. Failures have to give an empty result
 * and a log line rather than an exception.
 */
#include "standin/control/CodePages.h"
#include "standin/control/Messages.h"
#include "tessara/centres.h"
#include "tests/support/FaultSweep.h"

namespace {

using Buttons = HostTest;

// A call that yields no document reads as an empty string here.
std::string Describe(const char* context = "Home")
{
    return TakeTask(GetMessgeDataFromMsgDB(context));
}

// Attribute names are matched without regard to capitals, and the first match wins: KEY='pay' is
// used and the later Key='late' ignored.
void AddFullButton()
{
    AddMessage({.context = "Home",
                .title = "Caf\xE9 & <more>",
                .action = "morvw:open?a=1&b=2",
                .data = "<d ToolTip='Tip' buttonvisible='true' IconSource='pay.png' KEY='pay' Key='late'/>"});
}

TEST_F(Buttons, EachRecordWithAKeyGivesOne)
{
    AddFullButton();
    // Data that does not parse is passed over without a log line.
    AddMessage({.context = "Home", .title = "Broken", .data = "<d Key='a'>"});
    // The key has to be an attribute; a child element of that name does not make a button.
    AddMessage({.context = "Home", .title = "Nested", .data = "<d><Key>a</Key></d>"});
    AddMessage({.context = "Elsewhere", .data = "<d Key='other'/>"});
    // With no title, no action and an empty tooltip, only the Key element is written.
    AddMessage({.context = "Home", .data = "<d Key='bare' tooltip=''/>"});

    EXPECT_EQ(Describe(), "<IPDDATA><Buttons><ButtonContext><LabelText>Caf\xE9 &amp; &lt;more&gt;</LabelText>"
                          "<Action>morvw:open?a=1&amp;b=2</Action><Key>pay</Key><ImagePath>pay.png</ImagePath>"
                          "<ButtonVisibility>true</ButtonVisibility><ToolTip>Tip</ToolTip></ButtonContext>"
                          "<ButtonContext><Key>bare</Key></ButtonContext></Buttons></IPDDATA>");
    EXPECT_THAT(LastCallTo("IMessageDatabase::Query"), ElementsAre("Home", "Information", "", "256"));
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(Buttons, NoRecordsGiveNoDocumentButKeylessOnesAnEmptyOne)
{
    EXPECT_EQ(Describe(), "");
    EXPECT_EQ(Describe(nullptr), "");
    // An empty key makes no button, but the record was found, so the outer elements are still
    // written.
    AddMessage({.context = "Home", .data = "<d Key=''/>"});
    EXPECT_EQ(Describe(), "<IPDDATA><Buttons></Buttons></IPDDATA>");
}

TEST_F(Buttons, AFailureDropsEveryButtonAndIsLoggedByKind)
{
    AddFullButton();
    AddFullButton();
    for (const Fault fault : {Fault::Status, Fault::Exception})
    {
        ClearFaults();
        // The first record is read and the second fails, so a button already built must be dropped
        // too.
        Fail("IMessageRecord::GetData", fault, 1);
        EXPECT_EQ(Describe(), "");
    }
    // The two lines differ in one letter, "GetIPDMessageData" for the status and
    // "getIPDMessageData" for the exception.
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("Unrecoverable Error: Error in RecommendattionMgr, GetIPDMessageData function",
                            "Unrecoverable Error: Error in RecommendattionMgr, getIPDMessageData function"));
}

// The record's texts are read in the system code page, and its data goes back to a BSTR in the same code page before it
// is parsed: with the thread's set apart, what the system's holds comes through unchanged.
TEST_F(Buttons, TheRecordsTextsComeThroughTheSystemCodePage)
{
    The<CodePages>().thread = 1251; // which holds none of these letters
    AddMessage({.context = "Home",
                .title = "Caf\xE9",
                .action = "morvw:open?q=cr\xE8me",
                .data = "<d Key='caf\xE9' tooltip='Cr\xE8me \xE0 la carte'/>"});

    EXPECT_EQ(Describe(), "<IPDDATA><Buttons><ButtonContext><LabelText>Caf\xE9</LabelText>"
                          "<Action>morvw:open?q=cr\xE8me</Action><Key>caf\xE9</Key>"
                          "<ToolTip>Cr\xE8me \xE0 la carte</ToolTip></ButtonContext></Buttons></IPDDATA>");
}

// No exception is permitted here, in contrast to sweeps that set mayThrow.
FAULT_SWEEP(Buttons, {.name = "Describe", .arrange = AddFullButton, .act = [] { Describe(); }});

} // namespace
