#include "src/email/batch/MailMessagesPerCustomer.h"
#include "platform/host/FeatureServicesLib/SendBatchNotice.h"
#include "platform/host/ToolsLib/Notify.h"
#include "standin/control/Locks.h"
#include "tests/email/EmailCompany.h"
#include "tests/support/FaultSweep.h"

namespace {

constexpr int kAda = EmailCompany::kAda;
constexpr LONG kRefused = LockReturnInfoType::kHeldByOtherUser;

class MailMessagesPerCustomer : public HostTest
{
protected:
    MailMessagesPerCustomer() { EmailCompany::Open(); }
    ~MailMessagesPerCustomer() override { ClearStore(); }
};

// Hears the send-batch notice, and how many messages had been made by then.
class SendBatchListener : public CNotify<CNotifyDataSendBatch>
{
public:
    std::vector<std::size_t> heard;

private:
    void OnNotify(const CNotifyDataSendBatch&) override { heard.push_back(CallCount("CMailMessage::Create")); }
};

TEST_F(MailMessagesPerCustomer, TheOwnServiceMakesAMessageForEachTransactionThatItCanLock)
{
    The<Mail>().technique = EMailingTechnique::HostService;
    LockAsOtherUser(InvoiceLock(102), "Ines");
    SendBatchListener listener;
    Batch batch(kAda, {101, 102, 103});
    const EmailInfo info = BuildEmailInfoForTransactions(batch.record);

    EXPECT_THAT(listener.heard, ElementsAre(0u));
    EXPECT_THAT(batch.Results(), ElementsAre(1, kRefused, 1));
    EXPECT_THAT(batch.Names(), ElementsAre("Invoice 1001.pdf", "Invoice 1002.pdf", "Invoice 1003.pdf"));
    EXPECT_THAT(StoredMessages(kAda), ElementsAre(SizeIs(1), SizeIs(1)));
    EXPECT_THAT(HeldLocks(), ElementsAre(InvoiceLock(101), InvoiceLock(103)));
    EXPECT_THAT(Logged(Util::kLogInformation),
                ElementsAre("Lock MORVEMAIL 0 status for customer with RecNum 1 : true",
                            "Lock MORVEMAIL 1 status for customer with RecNum 1 : false",
                            "Lock MORVEMAIL 2 status for customer with RecNum 1 : true"));
    EXPECT_EQ(info.GetToAddress(), "ada@example.com");
}

TEST_F(MailMessagesPerCustomer, OtherwiseOneMessageCarriesThemAllOrNoneIsKept)
{
    Batch batch(kAda, {101, 102, 103});
    BuildEmailInfoForTransactions(batch.record);
    EXPECT_THAT(batch.Results(), ElementsAre(1, 1, 1));
    EXPECT_THAT(StoredMessages(kAda),
                ElementsAre(ElementsAre("Invoice 1001.pdf", "Invoice 1002.pdf", "Invoice 1003.pdf")));
    EXPECT_THAT(Logged(Util::kLogInformation),
                ElementsAre(HasSubstr("NON-MORVEMAIL 0"), HasSubstr("NON-MORVEMAIL 1"), HasSubstr("NON-MORVEMAIL 2")));
    ClearStore();

    LockAsOtherUser(InvoiceLock(103), "Ines");
    Batch again(kAda, {101, 102, 103});
    BuildEmailInfoForTransactions(again.record);
    EXPECT_THAT(again.Results(), ElementsAre(1, 1, kRefused));
    EXPECT_THAT(StoredMessages(kAda), IsEmpty());
    EXPECT_THAT(HeldLocks(), IsEmpty());
}

TEST_F(MailMessagesPerCustomer, ASecondPreparationKeepsTheStoredMessagesAndGivesBackItsLocks)
{
    Batch first(kAda, {101});
    BuildEmailInfoForTransactions(first.record);
    Batch second(kAda, {102});
    BuildEmailInfoForTransactions(second.record);
    EXPECT_THAT(second.Results(), ElementsAre(1));
    EXPECT_THAT(StoredMessages(kAda), ElementsAre(ElementsAre("Invoice 1001.pdf")));
    EXPECT_THAT(HeldLocks(), ElementsAre(InvoiceLock(101)));
}

TEST_F(MailMessagesPerCustomer, WithoutMessagesTheInfoComesFromTheFirstTransaction)
{
    Batch batch(kAda, {101});
    batch.record.count = 0;
    const EmailInfo info = BuildEmailInfoForTransactions(batch.record);
    EXPECT_EQ(info.GetToAddress(), "ada@example.com");
    EXPECT_THAT(batch.Names(), IsEmpty());
    EXPECT_EQ(CallCount("CMailMessage::Lock"), 0u);
    EXPECT_THAT(StoredMessages(kAda), IsEmpty());

    // One that cannot be read gives six empty texts.
    Batch unknown(kAda, {999});
    unknown.record.count = 0;
    const EmailInfo none = BuildEmailInfoForTransactions(unknown.record);
    for (const auto& text : {none.GetToAddress(), none.GetFromAddress(), none.GetCCAddress(), none.GetBCCAddress(),
                             none.GetSalutation(), none.GetAltAddress()})
        EXPECT_EQ(text, "");
}

// The host may make no message for a transaction, or report no status for a message's lock.
TEST_F(MailMessagesPerCustomer, AMessageOrStatusThatTheHostDoesNotGiveCountsAsNotLocked)
{
    The<Mail>().technique = EMailingTechnique::HostService;
    Fail("CMailMessage::Create", standin::Fault::Status, 1);
    Fail("CMailMessage::Lock");
    Batch batch(kAda, {101, 102});
    EXPECT_THAT(EmailInfoFetcherFromMailEngine::PrepareMailMessageForCustomer(batch.record), IsEmpty());
    EXPECT_THAT(batch.Results(), ElementsAre(0, 0));
    EXPECT_THAT(batch.Names(), ElementsAre("Invoice 1001.pdf", ""));

    The<Mail>().technique = EMailingTechnique::Mapi;
    Batch combined(kAda, {101, 102});
    EXPECT_THAT(EmailInfoFetcherFromMailEngine::PrepareMailMessageForCustomer(combined.record), IsEmpty());
    EXPECT_THAT(combined.Results(), ElementsAre(0, 0));
    EXPECT_THAT(HeldLocks(), IsEmpty());
}

void Prepare(EMailingTechnique technique)
{
    The<Mail>().technique = technique;
    Batch batch(kAda, {101, 102});
    BuildEmailInfoForTransactions(batch.record);
    Batch again(kAda, {103});
    BuildEmailInfoForTransactions(again.record);
}

} // namespace

FAULT_SWEEP(MailMessagesPerCustomer,
            {.name = "PrepareOwnService",
             .arrange = EmailCompany::Open,
             .act = [] { Prepare(EMailingTechnique::HostService); },
             .tidy = ClearStore,
             .mayThrow = true},
            {.name = "PrepareCombined",
             .arrange = EmailCompany::Open,
             .act = [] { Prepare(EMailingTechnique::WebMail); },
             .tidy = ClearStore,
             .mayThrow = true});
