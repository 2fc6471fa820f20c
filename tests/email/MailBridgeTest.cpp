#include "platform/host/CommandsUiLib/Speller.h"
#include "standin/control/Forms.h"
#include "standin/control/Mail.h"
#include "standin/control/Windows.h"
#include "tessara/email.h"
#include "tests/support/FaultSweep.h"

#include <cstring>

namespace {

using OwnEmailService = HostTest;

TEST_F(OwnEmailService, SendMailPassesTheMailOnAndGivesTheServiceAnswer)
{
    std::string reply;
    EXPECT_EQ(SendMail("office@lindenfield.example", "ada@example.com", "Invoice 1001", "Dear Ada", {"bo@example.com"},
                       {}, {"C:\\Temp\\1001.pdf"}, {"Invoice 1001.pdf"}, reply, true),
              MorvMailReturnType::Sent);
    EXPECT_EQ(reply, "queued");
    ASSERT_THAT(The<Mail>().sent, SizeIs(1));
    EXPECT_EQ(The<Mail>().sent[0].to, "ada@example.com");
    EXPECT_THAT(The<Mail>().sent[0].attachmentNames, ElementsAre("Invoice 1001.pdf"));
    EXPECT_TRUE(The<Mail>().sent[0].html);

    The<Mail>().sendAnswer = MorvMailReturnType::InvalidAddress;
    EXPECT_EQ(SendMail("", "nobody", "", "", {}, {}, {}, {}, reply, false), MorvMailReturnType::InvalidAddress);
    EXPECT_THAT(The<Mail>().sent, SizeIs(1));
}

TEST_F(OwnEmailService, AServiceThatThrowsIsLoggedAndAnsweredNeutrally)
{
    for (const char* call : {"MorvMailInterop::SendMail", "MorvMailInterop::OpenPreviewEmailWindow",
                             "MorvMailInterop::isMorvEmailFeatureEnabled"})
        Fail(call, Fault::Exception);
    std::string reply = "before", text = "text";
    EXPECT_EQ(SendMail("a", "b", "c", "d", {}, {}, {}, {}, reply, false), MorvMailReturnType::Failed);
    EXPECT_EQ(reply, "before");
    OpenPreviewEmailWindow(text, text, text, text, text, text, 1, text);
    EXPECT_EQ(isMorvEmailFeatureEnabled("realm", text, text), MorvEmailFeatureStatus::Unknown);
    EXPECT_THAT(
        LoggedErrors(),
        ElementsAre("", "QUARN_MGR::MorvMailBridge::OpenPreviewEmailWindow() encountered exception::injected fault",
                    "MorvMailBridge::MorvEmail Deprecation: Exception in isMorvEmailFeatureEnabled() function"));

    ClearFaults();
    EXPECT_EQ(isMorvEmailFeatureEnabled("realm", text, text), MorvEmailFeatureStatus::Enabled);
    OpenPreviewEmailWindow(text, text, text, text, text, text, 3, text);
    EXPECT_THAT(LastCallTo("MorvMailInterop::OpenPreviewEmailWindow"),
                ElementsAre("text", "text", "text", "text", "text", "text", "3", "text"));
}

TEST_F(OwnEmailService, ContentIsTrueOnlyWithoutTagsOrScript)
{
    struct Case
    {
        const wchar_t* content;
        const char* asked;
        const char* answer;
    };
    for (const auto& [content, asked, answer] :
         {Case{nullptr, "", "TRUE"}, Case{L"", "", "TRUE"}, Case{L"Total < 5 and 3 > 2", "Total < 5 and 3 > 2", "TRUE"},
          Case{L"Dear <b>Ada</b>", "Dear <b>Ada</b>", "FALSE"},
          Case{L"go to JavaScript:alert(1)", "go to JavaScript:alert(1)", "FALSE"}})
    {
        wchar_t* text = const_cast<wchar_t*>(content);
        wchar_t* result = nullptr;
        ValidateEmailContentForHTMLTagsAndJavaScript(text, result);
        EXPECT_EQ(TakeBstr(result), answer) << asked;
        EXPECT_THAT(LastCallTo("CMessageView::ValidateEmailContentForHTMLTagsAndJavaScript"), ElementsAre(asked));
    }

    Fail("CMessageView::ValidateEmailContentForHTMLTagsAndJavaScript", Fault::Exception);
    wchar_t* text = const_cast<wchar_t*>(L"plain");
    wchar_t kept[] = L"kept";
    wchar_t* result = kept;
    ValidateEmailContentForHTMLTagsAndJavaScript(text, result);
    EXPECT_EQ(result, kept);
    EXPECT_THAT(LoggedErrors(), ElementsAre("QUARN_MGR::MorvMailBridge::ValidateEmailContentForHTMLTagsAndJavaScript() "
                                            "encountered exception::injected fault"));
    EXPECT_THAT(The<Log>().lines.back().file, HasSubstr("MorvMailBridge"));
}

class SpellCheck : public HostTest
{
protected:
    SpellCheck() { The<Desktop>().front = AddHostedWindow("Invoice", MainWindow(), 0, 0, 800, 600); }

    // The text as the caller's buffer holds it after the check.
    std::string Check(const char* text, std::size_t size = 64)
    {
        std::string buffer(size, '#');
        DoSpellCheck(const_cast<char*>(text), buffer.data(), static_cast<int>(size));
        return buffer.substr(0, buffer.find('\0'));
    }

    std::size_t CompletionMessages() const
    {
        std::size_t count = 0;
        for (const ShownMessage& message : ShownMessages())
            count += message.kind == ShownMessage::Information && message.id == 194;
        return count;
    }
};

TEST_F(SpellCheck, ARunStoppedByTheUserPassesOverTheRestAndEndsSilently)
{
    The<Mail>().corrections = {{"teh", "the"}};
    ScriptInTurn("MorvSpeller::SpellCheck", {0, MorvSpeller::kStopped, 0});
    InitializeSpellCheck();
    EXPECT_EQ(Check("teh memo"), "the memo");
    EXPECT_EQ(Check("teh address"), "the address");
    EXPECT_EQ(Check("teh terms", 8), "########");
    CompleteSpellCheck();
    EXPECT_EQ(CompletionMessages(), 0u);
    EXPECT_EQ(CallCount("MorvSpeller::SpellCheck"), 2u);

    InitializeSpellCheck();
    EXPECT_EQ(Check("teh terms"), "the terms");
    CompleteSpellCheck();
    EXPECT_EQ(CompletionMessages(), 1u);
    EXPECT_EQ(CallCount("MorvSpeller::SpellCheckInit"), 2u);
}

TEST_F(SpellCheck, ACorrectionLongerThanTheBufferIsCutShort)
{
    The<Mail>().corrections = {{"thx", "thank you"}};
    char buffer[12];
    std::memset(buffer, '#', sizeof buffer);
    DoSpellCheck(const_cast<char*>("thx"), buffer, 6);
    EXPECT_STREQ(buffer, "thank");
    EXPECT_EQ(buffer[6], '#');
}

TEST_F(SpellCheck, BadArgumentsAndAMissingWindowChangeNothing)
{
    EXPECT_EQ(Check("text", 0), "");
    char buffer[8] = "same";
    DoSpellCheck(nullptr, buffer, 8);
    DoSpellCheck(const_cast<char*>("text"), nullptr, 8);
    The<Desktop>().front = nullptr;
    DoSpellCheck(const_cast<char*>("text"), buffer, 8);
    EXPECT_STREQ(buffer, "same");
    EXPECT_EQ(CallCount("MorvSpeller::SpellCheck"), 0u);
    EXPECT_THAT(LoggedErrors(),
                ElementsAre("DoSpellCheck called with invalid parameters!!!",
                            "DoSpellCheck called with invalid parameters!!!",
                            "DoSpellCheck called with invalid parameters!!!", "Failed to get window handle!!!"));
    EXPECT_THAT(The<Log>().lines.back().file, HasSubstr("morvspellcheckmgr"));
    CompleteSpellCheck();
    EXPECT_EQ(CompletionMessages(), 1u);
}

void SendOne()
{
    std::string reply;
    SendMail("a", "b", "c", "d", {}, {}, {}, {}, reply, false);
    wchar_t* text = const_cast<wchar_t*>(L"<i>x</i>");
    wchar_t* result = nullptr;
    ValidateEmailContentForHTMLTagsAndJavaScript(text, result);
    TakeBstr(result);
}

void CheckTwoFields()
{
    The<Desktop>().front = AddHostedWindow("Invoice", MainWindow(), 0, 0, 800, 600);
    InitializeSpellCheck();
    char buffer[16];
    DoSpellCheck(const_cast<char*>("memo"), buffer, sizeof buffer);
    DoSpellCheck(const_cast<char*>("terms"), buffer, sizeof buffer);
    CompleteSpellCheck();
}

} // namespace

FAULT_SWEEP(MailBridge, {.name = "SendAndValidate", .act = SendOne},
            {.name = "SpellCheck", .act = CheckTwoFields, .mayThrow = true});
