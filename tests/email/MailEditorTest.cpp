#include "src/email/editor/HtmlBody.h"
#include "src/foundation/Guard.h"
#include "standin/control/Files.h"
#include "standin/control/Preferences.h"
#include "standin/control/Tracking.h"
#include "standin/control/Transactions.h"
#include "tessara/email.h"
#include "tests/email/EmailCompany.h"
#include "tests/support/FaultSweep.h"

namespace {

constexpr int kSend = 2;

std::vector<std::string> Names(const std::vector<SMessageTemplate>& templates)
{
    std::vector<std::string> names;
    for (const auto& choice : templates)
        names.push_back(choice.name);
    return names;
}

struct HtmlCase
{
    std::string body;
    bool converterFails;
    std::string shown;
};

using HtmlBody = HostTest;

TEST_F(HtmlBody, OnlyTheFourMarksMakeABodyHtml)
{
    const std::vector<HtmlCase> cases{
        {"Hello<br>there", false, "Hello\nthere"}, {"<HTML><b>Hi</b></HTML>", false, "Hi"},
        {"Hello<BR>there", false, "Hello\nthere"}, {"Hello<Br>there<b>", false, "Hello<Br>there<b>"},
        {"plain text", false, "plain text"},       {"Hello<br>there", true, "Hello<br>there"},
    };
    for (const auto& [body, converterFails, shown] : cases)
    {
        ClearFaults();
        if (converterFails)
            Fail("CMailMessage::ConvertHTMLToPlainText");
        std::string text = body;
        ConvertHtmlBodyToPlainText(text);
        EXPECT_EQ(text, shown) << body;
    }
}

class MailEditor : public HostTest
{
protected:
    MailEditor()
    {
        EmailCompany::Open();
        SetPref("CompanyName", "Lindenfield Ltd");
        The<Mail>().templates = {{"Invoice", "Your invoice", "Dear Ada<br>Thanks", 100},
                                 {"Reminder", "Please pay", "Overdue", 100}};
        m_message.reset(CMailMessage::Create({101}, 0));
        SetMailMessageView(&m_view);
    }

    ~MailEditor() override { SetMailMessageView(nullptr); }

    const SMailMessage& Show(bool flag = true)
    {
        std::vector<std::string> texts{"one", "two"};
        SetMailData(m_message.get(), texts, flag, 2.5, true);
        return *The<Mail>().shown;
    }

    std::unique_ptr<CMailMessage> m_message;
    CMessageView m_view;
};

TEST_F(MailEditor, TheEditorShowsTheMessageAndItsForm)
{
    ChangeTransaction(101, [](TransactionRecord& invoice) { invoice.payOnline = true; });
    const SMailMessage& shown = Show();
    EXPECT_EQ(shown.from, "office@lindenfield.example");
    EXPECT_EQ(shown.to, "ada@example.com");
    EXPECT_EQ(shown.subject, "Your invoice");
    EXPECT_EQ(shown.body, "Dear Ada\nThanks");
    EXPECT_THAT(shown.texts, ElementsAre("one", "two"));
    EXPECT_TRUE(shown.canAttachForm);
    EXPECT_TRUE(shown.enabled);
    EXPECT_TRUE(shown.attachmentFlag);
    EXPECT_EQ(shown.number, 2.5);
    EXPECT_TRUE(shown.secondFlag);
    EXPECT_EQ(shown.selectedTemplate, 0);
    EXPECT_EQ(shown.eInvoicePaymentInfo, 3);
    EXPECT_EQ(shown.amount, "125.00");
    EXPECT_EQ(shown.reference, "1001");
    EXPECT_EQ(shown.companyName, "Lindenfield Ltd");
    EXPECT_TRUE(IsRegistered("MorvMailEditor::RegisterMorvCmdCallback"));
    // The message still reads as its template: no marked entry.
    EXPECT_THAT(Names(shown.templates), ElementsAre("Invoice", "Reminder"));
}

// An invoice that cannot be paid online tells the editor nothing of paying; forms go as PDF files by the company's
// choice.
TEST_F(MailEditor, PayingOnlineAndPdfFormsAreTheCompanys)
{
    The<Mail>().formsAsPdf = false;
    The<Mail>().onlinePaymentInfo = 1;
    EXPECT_FALSE(Show().attachmentFlag);
    EXPECT_EQ(The<Mail>().shown->eInvoicePaymentInfo, 0);
    ChangeTransaction(101, [](TransactionRecord& invoice) { invoice.payOnline = true; });
    EXPECT_EQ(Show().eInvoicePaymentInfo, 1);
}

TEST_F(MailEditor, AMessageThatLeftItsTemplateIsShownWithAMarkedEntryFirst)
{
    m_message->SetMessageTemplateName("Reminder");
    m_message->SetCoverLetter("Changed since");
    m_message->m_templates[1].timeStamp = m_message->GetEmailModifiedTimeStamp() + 1;
    EXPECT_THAT(Names(Show().templates), ElementsAre("Reminder [Modified]", "Reminder", "Invoice"));
    EXPECT_EQ(The<Mail>().shown->templates[0].body, "Changed since");

    // Not newer than the message: still its template.
    m_message->m_templates[0].timeStamp = m_message->GetEmailModifiedTimeStamp();
    EXPECT_THAT(Names(Show().templates), ElementsAre("Reminder [Modified]", "Reminder", "Invoice"));
    m_message->m_templates[1].timeStamp = 0;
    EXPECT_THAT(Names(Show().templates), ElementsAre("Reminder", "Invoice"));

    m_message->SetMessageTemplateName("Gone");
    EXPECT_THAT(Names(Show().templates), ElementsAre("Gone [Deleted]", "Invoice", "Reminder"));
}

TEST_F(MailEditor, AMessageWithoutAFormOrTemplatesShowsNeitherAndKeepsTheFlag)
{
    The<Mail>().templates.clear();
    m_message.reset(CMailMessage::Create(std::vector<ULONG>{}, 0));
    const SMailMessage& shown = Show(true);
    EXPECT_TRUE(shown.canAttachForm);
    EXPECT_FALSE(shown.attachmentFlag);
    EXPECT_EQ(shown.eInvoicePaymentInfo, 0);
    EXPECT_EQ(shown.amount, "");
    EXPECT_EQ(shown.companyName, "");
    EXPECT_THAT(Names(shown.templates), ElementsAre(" [Deleted]"));
}

TEST_F(MailEditor, EachCommandWritesTheEditsBackBeforeTheViewActs)
{
    Show();
    SMailMessage& edited = The<Mail>().edited;
    edited = *The<Mail>().shown;
    edited.to = "ada@example.com; ops@example.com";
    edited.subject = "Changed";
    edited.body = "New body";
    edited.attachedFiles = {{7, "C:\\Docs\\terms.pdf"}};
    edited.templates.insert(edited.templates.begin(), {"Invoice [Modified]", "Changed", "New body"});
    edited.selectedTemplate = 0;
    CallBack("MorvMailEditor::RegisterMorvCmdCallback", kSend, "send");

    EXPECT_EQ(m_message->GetTOAddress(), "ada@example.com; ops@example.com");
    EXPECT_EQ(m_message->GetSubjectLine(), "Changed");
    EXPECT_EQ(m_message->GetCoverLetter(), "New body");
    ASSERT_THAT(m_message->m_attachedFiles, SizeIs(1));
    EXPECT_EQ(m_message->m_attachedFiles[0].path, "C:\\Docs\\terms.pdf");
    EXPECT_EQ(m_message->GetMessageTemplateName(), "Invoice");
    ASSERT_THAT(m_message->m_templates, SizeIs(3));
    for (const auto& record : m_message->m_templates)
        EXPECT_EQ(record.timeStamp, 0);
    EXPECT_THAT(
        CallOrder({"MorvMailEditor::GetMailMessage", "SendFormsMessageHelper::", "CMessageView::"}),
        ElementsAre("MorvMailEditor::GetMailMessage", "SendFormsMessageHelper::TrackingForMultipleCustomerContacts",
                    "SendFormsMessageHelper::TrackingForEmailEnhancementUsability",
                    "SendFormsMessageHelper::IsDefaultTxnEmailFromContactsEnabled", "CMessageView::Helper_Cmd"));
    EXPECT_THAT(LastCallTo("CMessageView::Helper_Cmd"), ElementsAre("2", "send"));
}

TEST_F(MailEditor, AnUnknownChoiceKeepsTheTemplateAndNoViewIsNeeded)
{
    Show();
    SMailMessage& edited = The<Mail>().edited;
    edited = *The<Mail>().shown;
    edited.selectedTemplate = 5;
    SetMailMessageView(nullptr);
    CallBack("MorvMailEditor::RegisterMorvCmdCallback", 7, "");
    EXPECT_EQ(m_message->GetMessageTemplateName(), "Invoice");
    EXPECT_EQ(CallCount("CMessageView::Helper_Cmd"), 0u);
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(MailEditor, ThePreviewNeedsAView)
{
    EXPECT_EQ(TakeLocal(CreatePDF()), "C:\\Temp\\Preview.pdf");
    The<Mail>().preview = "";
    EXPECT_EQ(TakeLocal(CreatePDF()), "");
    SetMailMessageView(nullptr);
    EXPECT_EQ(CreatePDF(), nullptr);
}

TEST_F(MailEditor, APreviewIsTrackedWhenThereIsAText)
{
    TrackPDFPreviewEvents("Preview clicked");
    TrackPDFPreviewEvents(nullptr);
    EXPECT_THAT(UsageTexts(167), ElementsAre("Preview clicked"));
}

using Folders = HostTest;

TEST_F(Folders, DeleteDirectoryDeletesTheFilesButNoSubFolder)
{
    PutFile("C:\\Temp\\Edit\\a.pdf", "a");
    PutFile("C:\\Temp\\Edit\\b.txt", "b");
    MakeFolder("C:\\Temp\\Edit\\Inner");
    PutFile("C:\\Temp\\Edit\\Inner\\c.txt", "c");
    DeleteDirectory("C:\\Temp\\Edit");
    EXPECT_FALSE(PathExists("C:\\Temp\\Edit\\a.pdf"));
    EXPECT_FALSE(PathExists("C:\\Temp\\Edit\\b.txt"));
    EXPECT_TRUE(PathExists("C:\\Temp\\Edit\\Inner\\c.txt"));
    EXPECT_THAT(Logged(Util::kLogInformation), ElementsAre("Failed to delete directory: C:\\Temp\\Edit"));
    // Neither the folder itself nor its parent is touched.
    EXPECT_THAT(CallsTo("SetFileAttributesA"), SizeIs(3));

    DeleteDirectory("C:\\Temp\\Edit\\Inner");
    DeleteDirectory("C:\\Temp\\Edit");
    EXPECT_FALSE(PathExists("C:\\Temp\\Edit"));
    DeleteDirectory("C:\\Temp\\Missing");
    EXPECT_THAT(Logged(Util::kLogInformation), SizeIs(1));
}

void OpenWithTemplates()
{
    EmailCompany::Open();
    The<Mail>().templates = {{"Invoice", "Your invoice", "Dear Ada", 100}};
}

void EditAndSend()
{
    // The host's message: when the host cannot make it, there is nothing to edit.
    std::unique_ptr<CMailMessage> message;
    Guarded(Silently, [&] { message.reset(CMailMessage::Create({101}, 0)); });
    if (!message)
        return;
    CMessageView view;
    SetMailMessageView(&view);
    std::vector<std::string> texts;
    SetMailData(message.get(), texts, true, 0, false);
    The<Mail>().edited = The<Mail>().shown.value_or(SMailMessage());
    if (IsRegistered("MorvMailEditor::RegisterMorvCmdCallback"))
        CallBack("MorvMailEditor::RegisterMorvCmdCallback", kSend, "send");
    SetMailMessageView(nullptr);
}

void Preview()
{
    CMessageView view;
    SetMailMessageView(&view);
    TakeLocal(CreatePDF());
    TrackPDFPreviewEvents("Preview clicked");
    SetMailMessageView(nullptr);
}

} // namespace

FAULT_SWEEP(MailEditor, {.name = "EditAndSend", .arrange = OpenWithTemplates, .act = EditAndSend},
            {.name = "Preview", .act = Preview},
            {.name = "DeleteDirectory",
             .arrange = [] { PutFile("C:\\Temp\\Edit\\a.pdf", "a"); },
             .act = [] { DeleteDirectory("C:\\Temp\\Edit"); }});
