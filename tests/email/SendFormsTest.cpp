#include "platform/host/FeatureServicesLib/TransactionMessage.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "src/foundation/Guard.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Forms.h"
#include "standin/control/Lists.h"
#include "standin/control/Outbox.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "tessara/email.h"
#include "tests/email/EmailCompany.h"
#include "tests/support/FaultSweep.h"

namespace {

constexpr int kSend = 3;
constexpr int kPreview = 7;
constexpr const char* kCommand = "MorvSendFormInterop::RegisterMorvCmdCallback";
constexpr const char* kName = "MorvSendFormInterop::RegisterMorvUpdateNameCmdCallback";
constexpr const char* kGroupName = "MorvSendFormInterop::RegisterMorvUpdateNameCmdForGroupCallback";

std::vector<std::string> Names(const std::vector<SMessageTemplate>& templates)
{
    std::vector<std::string> names;
    for (const auto& choice : templates)
        names.push_back(choice.name);
    return names;
}

std::vector<int> Indexes(const std::vector<SSendFormData>& rows)
{
    std::vector<int> indexes;
    for (const auto& row : rows)
        indexes.push_back(row.rowIndex);
    return indexes;
}

int Command(int row, int command, int writeBack = 1)
{
    return CallBack<int>(kCommand, row, command, writeBack);
}

// An outbox of Ada's invoice 101, an empty slot, a message without a form, and Bo's invoice 201.
class SendForms : public HostTest
{
protected:
    SendForms()
    {
        EmailCompany::Open();
        The<Mail>().templates = {{"Invoice", "Your invoice", "Dear customer<br>Thanks", 100},
                                 {"Reminder", "Please pay", "Overdue", 100}};
        m_outbox.AddItem(CMailMessage::Create({101}, 0));
        m_outbox.AddItem(nullptr);
        m_outbox.AddItem(CMailMessage::Create(std::vector<ULONG>{}, 0));
        m_outbox.AddItem(CMailMessage::Create({201}, 0));
        SetMessageOutBoxView(&m_view);
    }

    ~SendForms() override
    {
        SetMessageOutBoxView(nullptr);
        SetSendFormData(nullptr, 0);
    }

    const std::vector<SSendFormData>& List()
    {
        SetSendFormData(&m_outbox, 1.5);
        return The<Outbox>().shown;
    }

    // The window gives back what it was shown, changed by `edit`.
    template <class Change>
    void Edit(Change edit)
    {
        The<Outbox>().edited = The<Outbox>().shown;
        edit(The<Outbox>().edited);
    }

    CMailMessage& Message(int index) { return *m_outbox.GetItem(index); }

    CMessageOutBox m_outbox;
    CMessageOutBoxView m_view;
};

TEST_F(SendForms, EachMessageWithAFormBecomesARowThatKnowsItsIndex)
{
    m_view.m_markRows = true;
    The<Outbox>().attachmentType = 1;
    const auto& rows = List();
    ASSERT_THAT(Indexes(rows), ElementsAre(0, 3));
    EXPECT_EQ(*The<Outbox>().shownValue, 1.5);

    const SSendFormData& ada = rows[0];
    EXPECT_EQ(ada.formKind, "Invoice");
    EXPECT_EQ(ada.reference, "1001");
    EXPECT_EQ(ada.name, "Ada");
    EXPECT_EQ(ada.amount, "125.00");
    EXPECT_EQ(ada.sendMethod, "Email");
    EXPECT_EQ(ada.emailColumn, "");
    EXPECT_EQ(ada.parentCustomer, "");
    // The view marked it as it was listed.
    EXPECT_TRUE(ada.selected);
    EXPECT_THAT(LastCallTo("CMessageOutBoxView::ToggleSendStatus"), ElementsAre("3", "true", "false"));

    const SSendFormMailData& mail = ada.mail;
    // The product's own service sends from the view's web-mail address.
    EXPECT_EQ(mail.from, "billing@lindenfield.example");
    EXPECT_EQ(Message(0).GetFromAddress(), "billing@lindenfield.example");
    EXPECT_EQ(mail.to, "ada@example.com");
    EXPECT_EQ(mail.subject, "Your invoice");
    EXPECT_EQ(mail.body, "Dear customer\nThanks");
    EXPECT_THAT(mail.fromChoices, ElementsAre("office@lindenfield.example", "billing@lindenfield.example"));
    EXPECT_THAT(Names(mail.templates), ElementsAre("Invoice", "Reminder"));
    EXPECT_EQ(mail.templates[0].body, "Dear customer\nThanks");
    EXPECT_EQ(mail.chosenTemplate, 0);
    ASSERT_THAT(mail.attachedFiles, SizeIs(1));
    EXPECT_EQ(mail.attachedFiles[0].path, "C:\\Forms\\Form.pdf");
    EXPECT_EQ(CallCount("CMailMessage::ApplyAllMessageTemplates"), 2u);

    for (const char* slot : {kCommand, kName, kGroupName})
        EXPECT_TRUE(IsRegistered(slot)) << slot;
}

// A marked row's message takes the company's templates as they are when it is listed, and the texts of its own one,
// unless the user typed over them.
TEST_F(SendForms, AMarkedRowTakesTheCompanysTemplatesAsTheyAreNow)
{
    m_view.m_markRows = true;
    The<Mail>().templates[0].subject = "Invoice from Lindenfield";
    The<Mail>().templates.push_back({"Thanks", "Thank you", "We got it", 100});
    Message(3).SetSubjectLine("Typed by hand");
    const auto& rows = List();
    ASSERT_THAT(rows, SizeIs(2));
    EXPECT_EQ(rows[0].mail.subject, "Invoice from Lindenfield");
    EXPECT_EQ(Message(0).GetMessageTemplateName(), "Invoice");
    EXPECT_THAT(Names(rows[0].mail.templates), ElementsAre("Invoice", "Reminder", "Thanks"));
    EXPECT_EQ(rows[1].mail.subject, "Typed by hand");
    EXPECT_EQ(rows[1].mail.body, "Dear customer\nThanks");
}

TEST_F(SendForms, MapiOffersNoSenderAndNoViewListsNothing)
{
    SetPref("eMailPref", static_cast<int>(EMAILSendPrefType::Mapi));
    const auto& rows = List();
    ASSERT_THAT(rows, SizeIs(2));
    EXPECT_EQ(rows[0].mail.from, "office@lindenfield.example");
    EXPECT_THAT(rows[0].mail.fromChoices, IsEmpty());
    EXPECT_FALSE(rows[0].selected);

    SetMessageOutBoxView(nullptr);
    EXPECT_THAT(List(), IsEmpty());
    EXPECT_TRUE(IsRegistered(kCommand));
}

TEST_F(SendForms, AnHtmlBodyKeepsItsTagsOnlyWithTheOwnServiceThatAllowsThem)
{
    struct Case
    {
        EMAILSendPrefType method;
        bool htmlAllowed;
        std::string body;
    };
    const Case cases[] = {
        {EMAILSendPrefType::HostService, true, "Dear customer<br>Thanks"},
        {EMAILSendPrefType::HostService, false, "Dear customer\nThanks"},
        {EMAILSendPrefType::WebMail, true, "Dear customer\nThanks"},
        {EMAILSendPrefType::Mapi, true, "Dear customer\nThanks"},
    };
    for (const auto& [method, htmlAllowed, body] : cases)
    {
        SetPref("eMailPref", static_cast<int>(method));
        The<Outbox>().quarnFeature = htmlAllowed;
        const auto& rows = List();
        EXPECT_EQ(rows[0].mail.body, body) << static_cast<int>(method) << htmlAllowed;
        EXPECT_EQ(rows[0].mail.templates[0].body, body) << static_cast<int>(method) << htmlAllowed;
    }
}

TEST_F(SendForms, ATemplateThatIsGoneOrWasChangedIsMarkedFirst)
{
    Message(0).SetMessageTemplateName("Gone");
    Message(3).SetMessageTemplateName("Reminder");
    Message(3).SetSubjectLine("Paid yet?");
    Message(3).m_templates[1].timeStamp = Message(3).GetEmailModifiedTimeStamp() + 1;
    const auto& rows = List();
    EXPECT_THAT(Names(rows[0].mail.templates), ElementsAre("Gone [Deleted]", "Invoice", "Reminder"));
    EXPECT_EQ(rows[0].mail.templates[0].subject, "Your invoice");
    EXPECT_THAT(Names(rows[1].mail.templates), ElementsAre("Reminder [Modified]", "Reminder", "Invoice"));
    EXPECT_EQ(rows[1].mail.templates[0].subject, "Paid yet?");

    // With no templates at all the message's own name is empty.
    The<Mail>().templates.clear();
    m_outbox.AddItem(CMailMessage::Create({102}, 0));
    Message(4).SetMessageTemplateName("");
    Message(4).m_templates.clear();
    EXPECT_THAT(Names(List()[2].mail.templates), ElementsAre(" [Deleted]"));
}

TEST_F(SendForms, AJobIsNamedByItsWholePathWhenMailsAreCombined)
{
    const int roof = AddCustomer({.name = "Roof", .parent = EmailCompany::kAda});
    const int shed = AddCustomer({.name = "Shed", .parent = roof});
    AddTransaction({.recNum = 301, .type = TViewType::Invoice, .date = {2024, 3, 15}, .number = "3001", .name = shed});
    m_outbox.AddItem(CMailMessage::Create({301}, 0));
    SetSwitch("CombineMultipleEmails", "FeatureEnabled");

    SetCombineMultipleMailsFlagPreference(true);
    const SSendFormData combined = List().back();
    EXPECT_EQ(combined.name, "Ada:Roof:Shed");
    EXPECT_EQ(combined.parentCustomer, "Ada");
    EXPECT_EQ(combined.date, "03/15/2024");

    SetCombineMultipleMailsFlagPreference(false);
    EXPECT_EQ(List().back().name, "Shed");
    EXPECT_EQ(List().back().parentCustomer, "");
}

TEST_F(SendForms, EditsReachTheMessageThatEachRowNames)
{
    List();
    Edit([](std::vector<SSendFormData>& rows) {
        rows[0].mail.to = "ada@example.com; ap@example.com";
        rows[0].mail.cc = "boss@example.com";
        rows[0].mail.body = "Ada's body";
        rows[0].mail.attachedFiles = {{7, "C:\\Docs\\terms.pdf"}};
        rows[0].mail.windowFlag = true;
        rows[1].mail.subject = "For Bo";
        rows[1].mail.bcc = "files@example.com";
        rows[1].mail.customerMainEmail = "bo@bo.example";
        // A row whose message has gone from the outbox.
        SSendFormData stale = rows[1];
        stale.rowIndex = 1;
        rows.insert(rows.begin(), stale);
    });
    EXPECT_EQ(Command(3, kPreview), 1);

    EXPECT_EQ(Message(0).GetTOAddress(), "ada@example.com; ap@example.com");
    EXPECT_EQ(Message(0).GetCCAddresses(), "boss@example.com");
    EXPECT_EQ(Message(0).GetCoverLetter(), "Ada's body");
    EXPECT_EQ(Message(0).m_attachedFiles.front().path, "C:\\Docs\\terms.pdf");
    EXPECT_TRUE(Message(0).m_returnReceipt);
    EXPECT_EQ(Message(0).GetSubjectLine(), "Your invoice");
    EXPECT_EQ(Message(3).GetSubjectLine(), "For Bo");
    EXPECT_EQ(Message(3).GetBccAddresses(), "files@example.com");
    EXPECT_EQ(Message(3).GetCustomerMainEmailAddress(), "bo@bo.example");
    EXPECT_EQ(Message(3).GetTOAddress(), "bo@example.com");
    EXPECT_THAT(LoggedErrors(), ElementsAre("The mail message list is empty"));
    EXPECT_THAT(LastCallTo("CMessageOutBoxView::Process_Cmd"), ElementsAre("3", "7"));
}

TEST_F(SendForms, TheChosenTemplateComesBackWithoutItsMarkAndWithoutATime)
{
    Message(0).SetMessageTemplateName("Reminder");
    List();
    Edit([](std::vector<SSendFormData>& rows) {
        rows[0].mail.templates.insert(rows[0].mail.templates.begin(), {"Reminder [Modified]", "s", "b"});
        rows[0].mail.chosenTemplate = 0;
        rows[1].mail.chosenTemplate = 9;
    });
    Command(0, kPreview);
    EXPECT_EQ(Message(0).GetMessageTemplateName(), "Reminder");
    ASSERT_THAT(Message(0).m_templates, SizeIs(3));
    for (const auto& record : Message(0).m_templates)
        EXPECT_EQ(record.timeStamp, 0);
    // A choice outside the list keeps the name.
    EXPECT_EQ(Message(3).GetMessageTemplateName(), "Invoice");
}

TEST_F(SendForms, SendingAPlainTextInvoiceOnlineAddsItsPaymentLink)
{
    Message(0).m_isEInvoice = true;
    Message(0).m_eInvoiceLink = "https://pay.example/101";
    The<Mail>().plainTextInvoices = true;
    m_view.ToggleSendStatus(0, true, false);
    List();
    EXPECT_TRUE(The<Outbox>().shown[0].mail.messageFlag);
    EXPECT_EQ(The<Outbox>().shown[0].mail.eInvoiceLink, "https://pay.example/101");
    Edit([](std::vector<SSendFormData>& rows) { rows[0].mail.body = "Pay here"; });

    Command(0, kPreview);
    EXPECT_EQ(Message(0).GetCoverLetter(), "Pay here");
    EXPECT_EQ(CallCount("SendFormsMessageHelper::TrackingForMultipleCustomerContacts"), 0u);
    Command(0, kSend);
    EXPECT_EQ(Message(0).GetCoverLetter(), "Pay here\nhttps://pay.example/101");
    // Only the message in the send set is tracked.
    EXPECT_THAT(CallsTo("SendFormsMessageHelper::TrackingForMultipleCustomerContacts"),
                ElementsAre(ElementsAre("false")));

    // Combined mails carry no link of one invoice.
    SetSwitch("CombineMultipleEmails", "FeatureEnabled");
    SetCombineMultipleMailsFlagPreference(true);
    Command(0, kSend);
    EXPECT_EQ(Message(0).GetCoverLetter(), "Pay here");
}

TEST_F(SendForms, SomeCommandsNeedNoWriteBack)
{
    List();
    The<Outbox>().edited = {};
    EXPECT_EQ(Command(2, 12), 1);
    EXPECT_THAT(LastCallTo("CMessageOutBoxView::Process_Cmd"), ElementsAre("2", "12"));
    EXPECT_EQ(Command(2, 30, 0), 1);
    EXPECT_EQ(CallCount("MorvSendFormInterop::GetMailMessage"), 0u);

    // Sorting is the view's of the front form.
    OpenForm(&m_view);
    EXPECT_EQ(Command(0, 17337), 0);
    EXPECT_THAT(LastCallTo("CMessageOutBoxView::SortMessageOutBoxByColID"), ElementsAre("17337"));
    OpenForm(nullptr);
    EXPECT_EQ(Command(0, 17335), 0);
    EXPECT_THAT(LoggedErrors(), ElementsAre("Failed to get binded class for send forms!!!"));
    EXPECT_EQ(CallCount("CMessageOutBoxView::SortMessageOutBoxByColID"), 1u);

    SetSendFormData(nullptr, 0);
    EXPECT_EQ(Command(0, kSend), -1);
    EXPECT_EQ(Command(0, 12), 1);
    SetMessageOutBoxView(nullptr);
    EXPECT_EQ(Command(0, 12), 0);
}

TEST_F(SendForms, TheNameCallbacksReachTheView)
{
    List();
    EXPECT_EQ(CallBack<int>(kName, 32, "Invoice 1001.pdf"), -1);
    EXPECT_THAT(LastCallTo("CMessageOutBoxView::OnDoubleClickAttachment"), ElementsAre("Invoice 1001.pdf"));
    Script("CMessageOutBoxView::UpdateNameInfoForField", 5);
    EXPECT_EQ(CallBack<int>(kName, 0, "Ada"), 5);
    EXPECT_EQ(CallCount("MorvSendFormInterop::updateEmailColumnForDLP"), 0u);
    EXPECT_EQ(CallBack<int>(kGroupName, 32, "Group.pdf", "x"), -1);
    EXPECT_THAT(LastCallTo("CMessageOutBoxView::OnDoubleClickGroupAttachment"), ElementsAre("Group.pdf"));
    EXPECT_EQ(CallBack<int>(kGroupName, 4, "first", "second"), 1);
    EXPECT_THAT(LastCallTo("CMessageOutBoxView::UpdateNameInfoForFieldForGroup"), ElementsAre("4", "first", "second"));

    SetMessageOutBoxView(nullptr);
    EXPECT_EQ(CallBack<int>(kName, 0, "Ada"), -1);
    EXPECT_EQ(CallBack<int>(kGroupName, 0, "a", "b"), -1);
}

class GroupSendForms : public SendForms
{
protected:
    GroupSendForms() { The<Outbox>().groupFlow = true; }
};

TEST_F(GroupSendForms, EveryMessageIsARowWithoutChoices)
{
    m_view.m_markRows = true;
    m_view.ToggleSendStatus(0, true, false);
    const auto& rows = List();
    ASSERT_THAT(Indexes(rows), ElementsAre(0, 2, 3));
    EXPECT_FALSE(rows[0].selected);
    EXPECT_EQ(rows[0].name, "Ada");
    EXPECT_EQ(rows[0].emailColumn, "ada@example.com");
    EXPECT_EQ(rows[0].mail.to, "ada@example.com");
    EXPECT_EQ(rows[0].formKind, "");
    EXPECT_EQ(rows[0].reference, "");
    EXPECT_THAT(rows[0].mail.templates, IsEmpty());
    EXPECT_THAT(rows[0].mail.attachedFiles, IsEmpty());
    EXPECT_EQ(rows[1].name, "");
    EXPECT_THAT(CallsTo("CMessageOutBoxView::UpdateSendSet"), SizeIs(4));
}

TEST_F(GroupSendForms, ASelectedMessageWithoutContentStopsTheSend)
{
    m_view.ToggleSendStatus(3, true, false);
    List();
    Edit([](std::vector<SSendFormData>& rows) {
        rows[0].mail.subject = "";
        rows[2].selected = true;
        rows[2].mail.to = "bo@new.example";
    });
    // An unselected row without a subject does not matter.
    EXPECT_EQ(Command(0, kSend), 1);
    EXPECT_EQ(Message(3).GetTOAddress(), "bo@new.example");
    EXPECT_THAT(Message(3).m_templates, IsEmpty());
    EXPECT_THAT(ShownMessages(), IsEmpty());

    Edit([](std::vector<SSendFormData>& rows) {
        rows[2].selected = true;
        rows[2].mail.body = "";
        rows[2].mail.to = "bo@later.example";
        rows[0].mail.to = "changed@example.com";
    });
    EXPECT_EQ(Command(0, kSend), 0);
    // The rows before it were written back, it and those after it were not.
    EXPECT_EQ(Message(0).GetTOAddress(), "changed@example.com");
    EXPECT_EQ(Message(3).GetTOAddress(), "bo@new.example");
    ASSERT_THAT(ShownMessages(), SizeIs(1));
    EXPECT_EQ(ShownMessages()[0].id, 12100);
    EXPECT_EQ(ShownMessages()[0].title, "Email content");
    EXPECT_EQ(ShownMessages()[0].text,
              "One or more emails don't have subject or body content. <br> Review your emails and try again.");
    EXPECT_EQ(CallCount("CMessageOutBoxView::Process_Cmd"), 1u);
}

TEST_F(GroupSendForms, ANameTypedInTheNameFieldReachesTheRowLastActedOn)
{
    List();
    Command(3, kPreview, 0);
    CallBack<int>(kName, 0, "Bo Ltd");
    EXPECT_THAT(LastCallTo("MorvSendFormInterop::updateEmailColumnForDLP"), ElementsAre("3", "Bo Ltd"));
    EXPECT_EQ(The<Outbox>().shown[2].emailColumn, "Bo Ltd");
    CallBack<int>(kName, 1, "x");
    EXPECT_EQ(CallCount("MorvSendFormInterop::updateEmailColumnForDLP"), 1u);
}

using SendFormLaunch = HostTest;

TEST_F(SendFormLaunch, OpensInItsThreeModesAndPassesTheHintsThrough)
{
    EXPECT_NE(LaunchMorvSendForm(nullptr, 1, 2, 3, 4), nullptr);
    EXPECT_NE(LaunchMorvSendReminder(nullptr, 1, 2, 3, 4), nullptr);
    EXPECT_NE(LaunchMorvSendDLPEMail(nullptr, 1, 2, 3, 4), nullptr);
    const auto launches = CallsTo("MorvSendFormInterop::Launch");
    ASSERT_THAT(launches, SizeIs(3));
    EXPECT_THAT(std::vector(launches[0].end() - 2, launches[0].end()), ElementsAre("false", "false"));
    EXPECT_THAT(std::vector(launches[1].end() - 2, launches[1].end()), ElementsAre("true", "false"));
    EXPECT_THAT(std::vector(launches[2].end() - 2, launches[2].end()), ElementsAre("false", "true"));
    Fail("MorvSendFormInterop::Launch");
    EXPECT_EQ(LaunchMorvSendForm(nullptr, 1, 2, 3, 4), nullptr);

    CRect rect;
    GetSendFormsFtuRect(2, &rect);
    EXPECT_EQ(rect, (RECT{10, 20, 310, 220}));
    EXPECT_THAT(LastCallTo("MorvSendFormInterop::GetSendFormsFtuRect"), ElementsAre("2"));
    EXPECT_TRUE(canShowFTUforCMEFeature());
    The<Outbox>().canShowCombineFtu = false;
    EXPECT_FALSE(canShowFTUforCMEFeature());
}

void OpenOutboxCompany()
{
    EmailCompany::Open();
    The<Mail>().templates = {{"Invoice", "Your invoice", "Dear customer", 100}};
}

// The host's outbox and view, as the send-forms window sees them from opening to sending.
void ListEditAndSend(bool group)
{
    The<Outbox>().groupFlow = group;
    CMessageOutBox outbox;
    for (const ULONG id : {101u, 201u})
        Guarded(Silently, [&] { outbox.AddItem(CMailMessage::Create({id}, 0)); });
    CMessageOutBoxView view;
    view.m_markRows = true;
    SetMessageOutBoxView(&view);
    SetSendFormData(&outbox, 0);
    The<Outbox>().edited = The<Outbox>().shown;
    for (auto& row : The<Outbox>().edited)
        row.selected = true;
    if (IsRegistered(kCommand))
        CallBack<int>(kCommand, 0, kSend, 1);
    if (IsRegistered(kName))
        CallBack<int>(kName, 0, "Ada");
    SetSendFormData(nullptr, 0);
    SetMessageOutBoxView(nullptr);
}

} // namespace

FAULT_SWEEP(SendForms, {.name = "ListEditAndSend", .arrange = OpenOutboxCompany, .act = [] { ListEditAndSend(false); }},
            {.name = "GroupSend", .arrange = OpenOutboxCompany, .act = [] { ListEditAndSend(true); }});
