#include "platform/host/AppServicesLib/BatchTxnMode.h"
#include "platform/windows/Bstr.h"
#include "platform/windows/SafeArray.h"
#include "src/email/info/EmailInfo.h"
#include "src/trackers/email/AttachmentReply.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Forms.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "standin/control/Mail.h"
#include "standin/control/MoneyBar.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "tessara/foundation.h"
#include "tessara/trackers.h"
#include "tests/support/FaultSweep.h"
#include "tests/trackers/TrackerRows.h"

namespace {

using IncomeTrackerEmail = HostTest;

constexpr int kAda = 1;
constexpr int kBo = 2;
constexpr ULONG kPayment = 301;
wchar_t kInvoice[] = L"Invoice";

// Ada has the invoices 101 and 102, Bo the invoice 201 and the payment 301.
void OpenMailCompany()
{
    OpenCompany();
    AddCustomer({.name = "Ada & <Co>", .recNum = kAda, .email = "ada@example.com"});
    AddCustomer({.name = "Bo", .recNum = kBo, .email = "bo@example.com"});
    for (const ULONG recNum : {101u, 102u})
        AddTransaction({.recNum = recNum, .type = TViewType::Invoice, .number = std::to_string(recNum), .name = kAda});
    AddTransaction({.recNum = 201, .type = TViewType::Invoice, .number = "201", .name = kBo});
    AddTransaction({.recNum = kPayment, .type = TViewType::ReceivePayment, .name = kBo});
}

// Selections of the batch window, side by side as the window hands them over, over arrays of their own.
class Selections
{
public:
    Selections() = default;
    Selections(const Selections&) = delete;
    Selections& operator=(const Selections&) = delete;
    ~Selections()
    {
        for (const UEmailCNativeTransaction& record : records)
            for (SAFEARRAY* array : {record.transactionIds, record.kinds, record.results, record.attachmentNames})
                SafeArrayDestroy(array);
    }

    Selections& Add(int customer, const std::vector<LONG>& ids)
    {
        UEmailCNativeTransaction& record = records.emplace_back();
        record.customer = customer;
        record.count = static_cast<int>(ids.size());
        record.transactionIds = SafeArrayCreateVector(VT_I4, 0, static_cast<ULONG>(ids.size()));
        record.kinds = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(ids.size()));
        record.results = SafeArrayCreateVector(VT_I4, 0, static_cast<ULONG>(ids.size()));
        record.attachmentNames = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(ids.size()));
        for (LONG i = 0; i < record.count; ++i)
        {
            LONG id = ids[static_cast<std::size_t>(i)];
            SafeArrayPutElement(record.transactionIds, &i, &id);
            BSTR kind = SysAllocString(kInvoice);
            SafeArrayPutElement(record.kinds, &i, kind);
            SysFreeString(kind);
        }
        return *this;
    }

    UEmailCNativeTransactionCollection Collection() { return {records.data(), static_cast<int>(records.size())}; }

    std::vector<UEmailCNativeTransaction> records;
};

std::vector<std::string> HeldInvoiceLocks()
{
    std::vector<std::string> held;
    for (const ULONG recNum : {101u, 102u, 201u})
        if (LockCount(TransactionLock(recNum, TViewType::Invoice)) > 0)
            held.push_back(std::to_string(recNum));
    return held;
}

TEST_F(IncomeTrackerEmail, TheWindowGetsTheCommandCallbackAndItsEvents)
{
    AcceptMorvMoneyBarEmailCSubscriptions();
    EXPECT_EQ(CallCount("MorvMoneyBarEmailModelInterface::InitMorvMoneyBarEmailCModelViewEvents"), 1u);
    CallBack("AcceptMorvMoneyBarEmailCSubscriptions", "morvw:opentxn?id=7");
    ASSERT_THAT(CommandsRun(), SizeIs(1));
    EXPECT_EQ(CommandsRun()[0].Argument("id"), "7");
}

TEST_F(IncomeTrackerEmail, ABatchKeepsEachCustomersMessagesLockedUntilItEnds)
{
    OpenMailCompany();
    InitConsolidatedEmail();
    EXPECT_TRUE(AddTransactionToMailMessage(kAda, 101, kInvoice));
    EXPECT_TRUE(AddTransactionToMailMessage(kAda, 102, kInvoice));
    EXPECT_FALSE(AddTransactionToMailMessage(kAda, 101, kInvoice)) << "it is in the batch already";
    EXPECT_TRUE(AddTransactionToMailMessage(kBo, 201, kInvoice));
    EXPECT_THAT(HeldInvoiceLocks(), ElementsAre("101", "102", "201"));

    ASSERT_NE(GetMailMessage(kAda), nullptr);
    EXPECT_THAT(*GetMailMessage(kAda), Not(IsEmpty()));
    EXPECT_EQ(GetMailMessage(99), nullptr);

    EXPECT_TRUE(RemoveTransactionFromMailMessage(kAda, 102, kInvoice));
    EXPECT_FALSE(RemoveTransactionFromMailMessage(kAda, 102, kInvoice)) << "it has gone already";
    EXPECT_THAT(HeldInvoiceLocks(), ElementsAre("101", "201"));
    RemoveMailMessage(kBo);
    EXPECT_EQ(GetMailMessage(kBo), nullptr);
    EXPECT_THAT(HeldInvoiceLocks(), ElementsAre("101"));

    ConcludeConsolidatedEmail();
    EXPECT_EQ(GetMailMessage(kAda), nullptr);
    EXPECT_THAT(HeldInvoiceLocks(), IsEmpty());
}

TEST_F(IncomeTrackerEmail, ATransactionThatAnotherUserHoldsStaysOutOfTheBatch)
{
    OpenMailCompany();
    SetMultiUser();
    LockAsOtherUser(TransactionLock(101, TViewType::Invoice), "Bo");
    InitConsolidatedEmail();
    EXPECT_FALSE(AddTransactionToMailMessage(kAda, 101, kInvoice));
    EXPECT_EQ(GetMailMessage(kAda), nullptr);
    EXPECT_THAT(ShownMessages(), Not(IsEmpty())) << "the user hears who holds it";

    // A whole selection: the one that is held is reported as not added.
    Selections selection;
    selection.Add(kAda, {101, 102});
    UEmailCNativeTransaction& record = selection.records[0];
    AffectTransactions(&record, 1);
    LONG results[2] = {};
    for (LONG i = 0; i < 2; ++i)
        SafeArrayGetElement(record.results, &i, &results[i]);
    EXPECT_EQ(results[0], 0);
    EXPECT_EQ(results[1], 1);
    EXPECT_THAT(HeldInvoiceLocks(), ElementsAre("102"));
    AffectTransactions(nullptr, 1);
    ConcludeConsolidatedEmail();
    EXPECT_THAT(HeldInvoiceLocks(), IsEmpty());
}

TEST_F(IncomeTrackerEmail, TheAddressDocumentHasOneEntryASelectionInBatchMode)
{
    OpenMailCompany();
    InitConsolidatedEmail();
    Selections selections;
    selections.Add(kAda, {102, 101}).Add(kBo, {201});
    UEmailCNativeTransactionCollection collection = selections.Collection();
    std::vector<bool> batchMode;
    OnCall("CMailMessage::Create", [&](const Values&) {
        batchMode.push_back(IsBatchTxnMode());
        return Values{};
    });
    EXPECT_TRUE(GetEmailInfoFrom(&collection));

    ASSERT_THAT(The<MoneyBarEmail>().forwarded, SizeIs(1));
    const std::string xml = The<MoneyBarEmail>().forwarded[0];
    EXPECT_THAT(xml, StartsWith("<MorvEmailInfoCollection>"));
    EXPECT_THAT(ElementNamesOf(xml, L"MorvEmailInfo"),
                ElementsAre("MorvRecNum", "MorvEmailToAddress", "MorvEmailFromAddress", "MorvEmailCCAddress",
                            "MorvEmailBCCAddress", "MorvEmailSalutation", "MorvEmailAltAddress"));
    const auto infos = RowsOf(xml, L"MorvEmailInfo");
    ASSERT_THAT(infos, SizeIs(2));
    EXPECT_EQ(infos[0].at("MorvRecNum"), "102");
    EXPECT_EQ(infos[0].at("MorvEmailToAddress"), "ada@example.com");
    EXPECT_EQ(infos[1].at("MorvRecNum"), "201");
    EXPECT_EQ(infos[1].at("MorvEmailToAddress"), "bo@example.com");
    EXPECT_THAT(batchMode, Not(IsEmpty()));
    EXPECT_THAT(batchMode, Not(Contains(false)));
    EXPECT_FALSE(IsBatchTxnMode());
    // The messages stay in the batch for the window to send.
    EXPECT_NE(GetMailMessage(kAda), nullptr);
    EXPECT_NE(GetMailMessage(kBo), nullptr);
    ConcludeConsolidatedEmail();
}

TEST_F(IncomeTrackerEmail, AnEmptyOrBrokenCollection)
{
    OpenMailCompany();
    UEmailCNativeTransactionCollection none{nullptr, 0};
    EXPECT_TRUE(GetEmailInfoFrom(&none));
    ASSERT_THAT(The<MoneyBarEmail>().forwarded, SizeIs(1));
    EXPECT_EQ(RowsOf(The<MoneyBarEmail>().forwarded[0], L"MorvEmailInfo").size(), 0u);
    EXPECT_THAT(The<MoneyBarEmail>().forwarded[0], HasSubstr("MorvEmailInfoCollection"));

    Selections empty;
    empty.Add(kAda, {});
    UEmailCNativeTransactionCollection broken = empty.Collection();
    EXPECT_FALSE(GetEmailInfoFrom(&broken));
    EXPECT_FALSE(IsBatchTxnMode());
    EXPECT_THAT(The<MoneyBarEmail>().forwarded, SizeIs(1)) << "nothing more was forwarded";
    EXPECT_THAT(Logged(), Contains(HasSubstr("GetEmailInfoFrom encountered a severe error")));
    EXPECT_FALSE(GetEmailInfoFrom(nullptr));

    // The document's conversion runs out of memory: the standard failure, named in the line.
    Fail("SysAllocStringLen");
    EXPECT_FALSE(GetEmailInfoFrom(&none));
    ClearFaults();
    EXPECT_FALSE(IsBatchTxnMode());
    EXPECT_THAT(The<MoneyBarEmail>().forwarded, SizeIs(1));
    EXPECT_THAT(Logged(), Contains(HasSubstr("GetEmailInfoFrom encountered a severe error std::bad_alloc")));
    ConcludeConsolidatedEmail();
}

TEST_F(IncomeTrackerEmail, TheAttachmentReplyGivesCustomerAndTransaction)
{
    struct Case
    {
        const char* xml;
        int customer;
        int transaction;
    };
    const Case cases[] = {
        {"<OpenAttachment><Attachment><RecNum>12</RecNum><TxnId>345</TxnId><TxnType>Invoice</TxnType>"
         "<Name>A</Name></Attachment></OpenAttachment>",
         12, 345},
        {"<OpenAttachment><Attachment><TxnId>345</TxnId></Attachment><Attachment><RecNum>9</RecNum></Attachment>"
         "</OpenAttachment>",
         -1, 345},
        {"<OpenAttachment/>", -1, -1},
        {"<OpenAttachment><Attachment><RecNum>", -1, -1},
        {"", -1, -1},
        {nullptr, -1, -1},
    };
    for (const Case& item : cases)
    {
        int customer = -1;
        int transaction = -1;
        ProcessXmlForOpeningAttachment(item.xml, customer, transaction);
        EXPECT_EQ(customer, item.customer) << (item.xml ? item.xml : "null");
        EXPECT_EQ(transaction, item.transaction) << (item.xml ? item.xml : "null");
    }

    // A document call that fails keeps what was read and is no error.
    Fail("IXMLDOMDocument2::getElementsByTagName");
    int customer = -1;
    int transaction = -1;
    ProcessXmlForOpeningAttachment(cases[0].xml, customer, transaction);
    EXPECT_EQ(customer, -1);
    EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(IncomeTrackerEmail, ADoubleClickOpensTheBatchsAttachmentOnly)
{
    OpenMailCompany();
    InitConsolidatedEmail();
    ASSERT_TRUE(AddTransactionToMailMessage(kAda, 101, kInvoice));
    const auto reply = [](int customer, int transaction) {
        return "<OpenAttachment><Attachment><RecNum>" + std::to_string(customer) + "</RecNum><TxnId>" +
               std::to_string(transaction) + "</TxnId></Attachment></OpenAttachment>";
    };
    auto& window = The<MoneyBarEmail>();
    window.attachmentReply = reply(kAda, 101);
    OnDoubleClickBatchEmailAttachment(3, "clicked");
    EXPECT_THAT(LastCallTo("MorvMoneyBarEmailModelInterface::OnDoubleClickBatchEmailAttachment"),
                ElementsAre("3", "clicked"));
    ASSERT_EQ(CallCount("CAttachmentMessage::OpenForViewing"), 1u);

    for (const std::optional<std::string>& other :
         {std::optional(reply(kAda, 102)), std::optional(reply(kBo, 201)), std::optional<std::string>("nonsense"),
          std::optional<std::string>()})
    {
        window.attachmentReply = other;
        OnDoubleClickBatchEmailAttachment(3, nullptr);
    }
    EXPECT_EQ(CallCount("CAttachmentMessage::OpenForViewing"), 1u);
    ConcludeConsolidatedEmail();
}

TEST_F(IncomeTrackerEmail, OneTransactionIsEmailedUnlessAnotherUserChangedIt)
{
    OpenMailCompany();
    EmailIndividualTransaction(101);
    EXPECT_NE(FindTransaction(101, TViewType::Invoice)->emailed, 0u);

    SetMultiUser();
    const std::pair<const char*, int> others[] = {{"CTransaction::WasModifiedElsewhere", 1979},
                                                  {"CTransaction::WasDeletedElsewhere", 1980}};
    for (const auto& [test, warning] : others)
    {
        The<Forms>().messages.clear();
        Script(test, true);
        EmailIndividualTransaction(102);
        EXPECT_EQ(FindTransaction(102, TViewType::Invoice)->emailed, 0u) << test;
        EXPECT_THAT(ShownMessages(), ElementsAre(ShownMessage{ShownMessage::Warning, warning})) << test;
        Script(test, false);
    }
    The<Forms>().messages.clear();
    EmailIndividualTransaction(9999);
    EXPECT_THAT(ShownMessages(), ElementsAre(ShownMessage{ShownMessage::Warning, 1978}));
}

TEST_F(IncomeTrackerEmail, APaymentIsMailedInTheCompanysReceiptStyle)
{
    OpenMailCompany();
    const int style = AddToList(CustomStyleRecord{.name = "Receipt"});
    SetPref("PaymentReceiptStyle", style);
    The<Forms>().currentTemplates[FormState::Kind::ReceivePayments] = 42;
    LONG whileSending = 0;
    OnCall("CMailMessage::Email", [&](const Values&) {
        whileSending = The<Forms>().currentTemplates[FormState::Kind::ReceivePayments];
        return Values{};
    });
    EmailIndividualTransaction(static_cast<int>(kPayment));
    EXPECT_EQ(whileSending, style);
    EXPECT_EQ(The<Forms>().currentTemplates[FormState::Kind::ReceivePayments], 42);
    EXPECT_NE(FindTransaction(kPayment)->emailed, 0u);
}

TEST_F(IncomeTrackerEmail, TheAttachmentLimitFollowsTheTechnique)
{
    struct Case
    {
        EMailingTechnique technique;
        const char* key; // set in the data ini, or null
        const char* value;
        int limit;
    };
    const Case cases[] = {
        {EMailingTechnique::Mapi, nullptr, nullptr, 25},
        {EMailingTechnique::WebMail, nullptr, nullptr, 2},
        {EMailingTechnique::HostService, nullptr, nullptr, 2},
        {EMailingTechnique::Mapi, "MAPIMAXEMAILFILESIZE", "40", 40},
        {EMailingTechnique::Mapi, "MAXEMAILFILESIZE", "40", 25},
        {EMailingTechnique::WebMail, "MAXEMAILFILESIZE", "7", 7},
    };
    for (const Case& item : cases)
    {
        The<Mail>().technique = item.technique;
        The<Configuration>().dataIni.clear();
        if (item.key)
            The<Configuration>().dataIni["MISC"][item.key] = item.value;
        EXPECT_EQ(GetEmailMaxFileSize(), item.limit) << static_cast<int>(item.technique) << " " << item.value;
        EXPECT_EQ(GetEmailPreference(), static_cast<int>(item.technique));
    }
}

TEST_F(IncomeTrackerEmail, TheCompanysAddressAndWebSite)
{
    EXPECT_EQ(TakeTask(GetCompanyEmailID()), "");
    EXPECT_FALSE(SetCompanyEmailID("office@example.com")) << "no company is open";
    OpenMailCompany();
    SetPref("WebSiteAddress", "www.example.com");
    EXPECT_TRUE(SetCompanyEmailID("Caf\xE9@example.com"));
    EXPECT_EQ(TakeTask(GetCompanyEmailID()), "Caf\xE9@example.com");
    EXPECT_EQ(TakeTask(GetCompanyWebsite()), "www.example.com");

    SetMultiUser();
    Script("ASingleUserOnlyFeature::CheckSUOnlyFeatureAvailability", -3);
    EXPECT_FALSE(SetCompanyEmailID("other@example.com"));
    EXPECT_THAT(LastCallTo("ShowSUOLockFailureMessage"), ElementsAre("34", "-3"));
    EXPECT_EQ(LastCallTo("ASingleUserOnlyFeature::CheckSUOnlyFeatureAvailability").at(0), "30");
    EXPECT_EQ(TakeTask(GetCompanyEmailID()), "Caf\xE9@example.com");
}

TEST_F(IncomeTrackerEmail, ACustomersAddressIsStoredUnderItsLock)
{
    OpenMailCompany();
    const std::string longAddress(2000, 'a');
    EXPECT_TRUE(SetEmailIdForCustomer(kAda, longAddress.c_str()));
    EXPECT_EQ(InList<NameRecord>(kAda).email, longAddress.substr(0, 1023));
    EXPECT_TRUE(SetEmailIdForCustomer(kAda, "ada@new.example"));
    EXPECT_EQ(InList<NameRecord>(kAda).email, "ada@new.example");

    LockAsOtherUser(ElementLock(EdListTypeType::Names, kBo), "Ada");
    EXPECT_FALSE(SetEmailIdForCustomer(kBo, "bo@new.example"));
    EXPECT_EQ(InList<NameRecord>(kBo).email, "bo@example.com");
    UnlockAsOtherUser(ElementLock(EdListTypeType::Names, kBo));
    EXPECT_THAT(HeldLocks(), IsEmpty());
}

TEST_F(IncomeTrackerEmail, ATextOfRecordNumbersBecomesNumbers)
{
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"12%34%", {12, 34}},
        {"12%34", {12, 34}},
        {"%", {0}},
        {"", {}},
        {nullptr, {}},
        {"7%x%-2%", {7, 0, -2}},
        // Beyond 32 bits a number stops at the limit rather than wrapping round to another record.
        {"4294967296%-99999999999", {2147483647, -2147483647 - 1}},
    };
    for (const auto& [text, expected] : cases)
    {
        // What the vector held stays in front.
        std::vector<int> numbers{5};
        ConvertStringArrToIntArr(text, &numbers);
        std::vector<int> whole{5};
        whole.insert(whole.end(), expected.begin(), expected.end());
        EXPECT_EQ(numbers, whole) << (text ? text : "null");
    }
    ConvertStringArrToIntArr("1%", nullptr);
}

TEST_F(IncomeTrackerEmail, TheSelectionsDetailsAndTheOutbox)
{
    The<MoneyBarEmail>().selectedDetails = "3 invoices, Zo\xEB";
    char* details = GetMoneyBarEmailCSelectedTransactionDetails(4);
    EXPECT_STREQ(details, "3 invoices, Zo\xEB");
    DeleteString(details);
    EXPECT_EQ(LastCallTo("MorvMoneyBarEmailModelInterface::GetMoneyBarEmailCSelectedTransactionDetails").at(0), "4");
    The<MoneyBarEmail>().selectedDetails.reset();
    details = GetMoneyBarEmailCSelectedTransactionDetails(4);
    EXPECT_STREQ(details, "");
    DeleteString(details);

    std::vector<int> invoices{101, 102};
    EmailBatchInvoices(&invoices);
    EXPECT_THAT(LastCallTo("CMessageOutBoxView::ShowEmail"), ElementsAre("101,102"));
}

TEST_F(IncomeTrackerEmail, WebMailAddressesAreReadAgainForEachBatch)
{
    OpenMailCompany();
    The<Mail>().technique = EMailingTechnique::WebMail;
    The<Mail>().webMailIds = {"me@web.example"};
    InitConsolidatedEmail();
    ConcludeConsolidatedEmail();
    The<Mail>().webMailIds = {"me@web.example", "other@web.example"};
    InitConsolidatedEmail();
    EXPECT_THAT(std::vector(GetWebMailIdList().begin(), GetWebMailIdList().end()), Contains("other@web.example"));
    ConcludeConsolidatedEmail();
}

void EmailBatch()
{
    AcceptMorvMoneyBarEmailCSubscriptions();
    InitConsolidatedEmail();
    AddTransactionToMailMessage(kAda, 101, kInvoice);
    Selections bo;
    bo.Add(kBo, {201});
    UEmailCNativeTransactionCollection collection = bo.Collection();
    GetEmailInfoFrom(&collection);
    The<MoneyBarEmail>().attachmentReply =
        "<OpenAttachment><Attachment><RecNum>1</RecNum><TxnId>101</TxnId></Attachment></OpenAttachment>";
    OnDoubleClickBatchEmailAttachment(0, "x");
    RemoveTransactionFromMailMessage(kAda, 101, kInvoice);
    ConcludeConsolidatedEmail();
    EmailIndividualTransaction(static_cast<int>(kPayment));
    SetEmailIdForCustomer(kBo, "bo@new.example");
}

FAULT_SWEEP(IncomeTrackerEmail, {.name = "Batch",
                                 .arrange =
                                     [] {
                                         OpenMailCompany();
                                         SetMultiUser();
                                     },
                                 .act = EmailBatch,
                                 .tidy = ConcludeConsolidatedEmail,
                                 .mayThrow = true});

} // namespace
