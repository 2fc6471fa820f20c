/*
 * Checks the store that gathers transactions into mail messages per customer and holds a host lock
 * on each transaction while it is kept. The mailing technique decides the shape: with Mapi a
 * customer's transactions share one message, with HostService each gets its own. Tests add and
 * remove transactions singly or in batches, then compare the stored messages, the held locks and
 * the log. The store is a single shared instance, so whatever a test leaves in it has to be
 * cleared before the next one.
 */
#include "platform/windows/Com.h"
#include "standin/control/Company.h"
#include "standin/control/Forms.h"
#include "standin/control/Locks.h"
#include "standin/control/Preferences.h"
#include "tests/email/EmailCompany.h"
#include "tests/support/FaultSweep.h"

#include <stdexcept>

namespace {

using LockRecord = ConsolidatedEmailStore::LockRecord;

// The second member starts as a negative number, so the 0 expected after a granted lock must have
// been written by the store.
constexpr LockRecord kUntried{{0, -1, 0}, static_cast<LONG>(0x8004102E)};
constexpr int kAda = EmailCompany::kAda;

// Returns the shared instance, so messages and locks outlive the call that made them.
ConsolidatedEmailStore& Store()
{
    return ConsolidatedEmailStore::Instance();
}

// Returns false when the lock is refused and throws std::range_error when the transaction is
// already there. The lock record is filled in either way the lock request ends.
bool Add(int customer, int transaction, LockRecord& lock,
         const ConsolidatedEmailStore::LockErrorCallback* callback = nullptr)
{
    // The store takes the kind as a writable character pointer, which a literal cannot give. The
    // local string provides one for the length of the call.
    std::wstring kind = L"Invoice";
    return Store().AddTransactionToMailMessage(customer, transaction, kind.data(), lock, callback);
}

// For tests that do not look at the lock record. Each call starts from a fresh one, so no earlier
// result is carried over.
bool Add(int customer, int transaction)
{
    LockRecord lock = kUntried;
    return Add(customer, transaction, lock);
}

// Throws std::range_error when the customer or the transaction is not in the store, so a return
// without an exception means that an entry was found.
bool Remove(int customer, int transaction)
{
    std::wstring kind = L"Invoice";
    return Store().RemoveTransactionFromMailMessage(customer, transaction, kind.data());
}

class EmailStore : public HostTest
{
protected:
    EmailStore() { EmailCompany::Open(); }
    // Runs before the base class is destroyed, so the store is emptied while the fixture's host is
    // still in place.
    ~EmailStore() override { ClearStore(); }

    // Decides how later adds are grouped, so a test calls it before its first Add.
    void Use(EMailingTechnique technique) { The<Mail>().technique = technique; }
};

// The second transaction becomes another attachment of the first message, while each keeps a lock
// of its own. The log wording tells the two paths apart: "Adding and Appending" for a new
// customer, "Appending" for a known one.
TEST_F(EmailStore, WithMapiLaterTransactionsJoinTheCustomersFirstMessage)
{
    LockRecord lock = kUntried;
    EXPECT_TRUE(Add(kAda, 101, lock));
    EXPECT_EQ(lock.first.status, LockReturnInfoType::kGranted);
    EXPECT_EQ(lock.second, 0);
    EXPECT_TRUE(Add(kAda, 102));
    EXPECT_THAT(StoredMessages(kAda), ElementsAre(ElementsAre("Invoice 1001.pdf", "Invoice 1002.pdf")));
    EXPECT_THAT(HeldLocks(), ElementsAre(InvoiceLock(101), InvoiceLock(102)));
    EXPECT_THAT(Logged(Util::kLogInformation),
                ElementsAre("Adding and Appending Non-MorvEmail entry for customer 1 with transaction id 101",
                            "Appending Non-MorvEmail entry for customer 1 with transaction id 102"));

    EXPECT_EQ(Store().GetAttachmentMessagePtr(kAda, 102)->GetAttachmentName(), "Invoice 1002.pdf");
    // A customer without an entry gives null. This differs from a transaction missing under a
    // customer who has messages, which throws.
    EXPECT_EQ(Store().GetAttachmentMessagePtr(EmailCompany::kBo, 201), nullptr);
}

// A count of one for each lock shows that giving every transaction its own message does not lock
// it twice.
TEST_F(EmailStore, WithTheOwnServiceEachTransactionHasAMessageHoldingOneLock)
{
    Use(EMailingTechnique::HostService);
    EXPECT_TRUE(Add(kAda, 101));
    EXPECT_TRUE(Add(kAda, 102));
    EXPECT_THAT(StoredMessages(kAda), ElementsAre(ElementsAre("Invoice 1001.pdf"), ElementsAre("Invoice 1002.pdf")));
    EXPECT_EQ(LockCount(InvoiceLock(101)), 1);
    EXPECT_EQ(LockCount(InvoiceLock(102)), 1);
    EXPECT_THAT(Logged(Util::kLogInformation),
                ElementsAre("Adding and Appending MorvEmail entry for customer 1 with transaction id 101",
                            "Appending MorvEmail entry for customer 1 with transaction id 102"));
}

TEST_F(EmailStore, RemovingTheLastFormsRemovesTheMessageAndTheCustomerAndEveryLock)
{
    for (const auto technique : {EMailingTechnique::Mapi, EMailingTechnique::HostService})
    {
        Use(technique);
        // The second technique runs in the same test, so the journal and the log lines of the
        // first are removed to keep its entries from satisfying the checks.
        ClearJournal();
        The<standin::Log>().lines.clear();
        ASSERT_TRUE(Add(kAda, 101));
        ASSERT_TRUE(Add(kAda, 102));
        EXPECT_TRUE(Remove(kAda, 102));
        // One message is left with either technique: with Mapi the shared one, now without 102,
        // and with HostService the one for 101.
        EXPECT_THAT(StoredMessages(kAda), SizeIs(1));
        EXPECT_TRUE(Remove(kAda, 101));
        EXPECT_THAT(StoredMessages(kAda), IsEmpty());
        EXPECT_THAT(HeldLocks(), IsEmpty());
        const std::string word = technique == EMailingTechnique::Mapi ? "Non-MorvEmail" : "MorvEmail";
        EXPECT_THAT(Logged(Util::kLogInformation),
                    Contains("Erased " + word + " entry for customer with id 1 and transaction id 101"));
    }
}

TEST_F(EmailStore, ATransactionIsAddedOnceAndRemovedOnlyWhenPresent)
{
    ASSERT_TRUE(Add(kAda, 101));
    try
    {
        Add(kAda, 101);
        ADD_FAILURE() << "no range error";
    }
    catch (const std::range_error& error)
    {
        EXPECT_STREQ(error.what(),
                     "transId 101 is already present in ConsolidatedEmailStore::AddTransactionToMailMessage");
    }
    // The refused duplicate must add neither a second attachment nor a second lock, or one removal
    // would no longer release the transaction.
    EXPECT_THAT(StoredMessages(kAda), ElementsAre(SizeIs(1)));
    EXPECT_EQ(LockCount(InvoiceLock(101)), 1);

    // Three ways of being absent: a transaction never added for a known customer, a customer with
    // no entry, and a lookup of an unknown transaction.
    EXPECT_THROW(Remove(kAda, 102), std::range_error);
    EXPECT_THROW(Remove(EmailCompany::kBo, 201), std::range_error);
    EXPECT_THROW(Store().GetAttachmentMessagePtr(kAda, 103), std::range_error);
    EXPECT_THAT(LoggedErrors(), Contains(StartsWith("recNum 2 is not present in")));
    EXPECT_THAT(The<standin::Log>().failedAssertions,
                Contains(HasSubstr("customerEmailEntry != mConsolidatedEmailMap.end()")));
}

TEST_F(EmailStore, ARefusedLockIsReportedAndLeavesNothingBehind)
{
    SetMultiUser();
    LockAsOtherUser(InvoiceLock(101), "Ines");
    std::vector<LockReturnInfoType> heard;
    // Collects each report, so the size check below proves that one refusal is reported exactly
    // once.
    const ConsolidatedEmailStore::LockErrorCallback callback = [&](LONG result, LockReturnInfoType answer) {
        EXPECT_LT(result, 0);
        heard.push_back(answer);
    };
    LockRecord lock = kUntried;
    EXPECT_FALSE(Add(kAda, 101, lock, &callback));
    ASSERT_THAT(heard, SizeIs(1));
    EXPECT_EQ(heard[0].status, LockReturnInfoType::kHeldByOtherUser);
    // The caller learns of the refusal twice, through the callback and through its own lock
    // record, and both name the same status.
    EXPECT_EQ(lock.first.status, LockReturnInfoType::kHeldByOtherUser);
    EXPECT_LT(lock.second, 0);
    // No empty message may stay behind, because a later add would then find the customer already
    // present.
    EXPECT_THAT(StoredMessages(kAda), IsEmpty());
    EXPECT_THAT(Logged(Util::kLogInformation),
                ElementsAre("Failed to add Non-MorvEmail transaction for customer 1 with transaction id 101"));

    // The shown message names the holder.
    ConsolidatedEmailStore::OnSendLockError(lock.second, lock.first);
    EXPECT_THAT(LastCallTo("MU_Message::ShowMessage"), Contains(HasSubstr("Ines")));

    // The host's message for many is given all four of its flags.
    ConsolidatedEmailStore::OnSendLockErrorMany(true, false, false, true);
    EXPECT_THAT(LastCallTo("MU_Message::ShowMessage"),
                ElementsAre("9311", "Some transactions cannot be sent now, because other users are using them. Some "
                                    "are open in forms. Try again when they are free."));
}

// Transaction 102 is locked by someone else, so the results read 1, 0, 1. The refusal is gathered
// and shown after the batch in a single message, not at each transaction.
TEST_F(EmailStore, ABatchAddsWhatItCanAndReportsTheRefusalsOnce)
{
    LockAsOtherUser(InvoiceLock(102), "Ines");
    Batch batch(kAda, {101, 102, 103});
    Store().AddNTransactionsToMailMessage(batch.record);
    EXPECT_THAT(batch.Results(), ElementsAre(1, 0, 1));
    EXPECT_EQ(CallCount("MU_Message::ShowMessage"), 1u);
    EXPECT_THAT(LastCallTo("MU_Message::ShowMessage"),
                ElementsAre("9311", "Some transactions cannot be sent now, because other users are using them. They "
                                    "were left out."));
    EXPECT_THAT(StoredMessages(kAda), ElementsAre(SizeIs(2)));

    // Only the transactions that were added are listed, since one that is not in the store would
    // make the removal throw.
    Batch removal(kAda, {101, 103});
    Store().RemoveNTransactionsFromMailMessage(removal.record);
    EXPECT_THAT(HeldLocks(), IsEmpty());
}

TEST_F(EmailStore, ARemovalBatchRemovesTheRestPastATransactionThatIsNotThere)
{
    for (const auto technique : {EMailingTechnique::Mapi, EMailingTechnique::HostService})
    {
        Use(technique);
        Batch batch(kAda, {101, 102, 103});
        Store().AddNTransactionsToMailMessage(batch.record);
        ASSERT_THAT(batch.Results(), ElementsAre(1, 1, 1));

        // Transactions 104 and 105 were never added and stand between the others. The error is
        // held back until the rest is done, so 102 and 103, which come after the first gap, are
        // removed too.
        Batch removal(kAda, {101, 104, 102, 105, 103});
        try
        {
            Store().RemoveNTransactionsFromMailMessage(removal.record);
            ADD_FAILURE() << "no range error";
        }
        catch (const std::range_error& error)
        {
            // The first transaction that was missing is the one reported.
            EXPECT_STREQ(error.what(),
                         "recNum 1 is not present in ConsolidatedEmailStore::RemoveTransactionFromMailMessage");
        }
        EXPECT_THAT(StoredMessages(kAda), IsEmpty());
        EXPECT_THAT(HeldLocks(), IsEmpty());
    }
}

TEST_F(EmailStore, AnAddBatchGoesOnPastATransactionThatIsThereAlready)
{
    Batch first(kAda, {101});
    Store().AddNTransactionsToMailMessage(first.record);
    // The duplicate in the middle gets result 0 and the ones around it 1. The exception comes only
    // after the results are written, so the caller can use them even when the call throws.
    Batch batch(kAda, {102, 101, 103});
    EXPECT_THROW(Store().AddNTransactionsToMailMessage(batch.record), std::range_error);
    // The window is told what was added, and the transaction after the one already there is added too.
    EXPECT_THAT(batch.Results(), ElementsAre(1, 0, 1));
    Store().Conclude();
    EXPECT_THAT(HeldLocks(), IsEmpty());
}

TEST_F(EmailStore, ABatchWithABadArrayIsRefused)
{
    Batch batch(kAda, {101});
    // Turns the COM exception into its result code, with S_OK standing for no exception.
    const auto refusal = [&] {
        try
        {
            Store().AddNTransactionsToMailMessage(batch.record);
        }
        catch (const _com_error& error)
        {
            return error.Error();
        }
        return S_OK;
    };
    // The arrays hold one entry, so the first index is handled and the second is out of range.
    // That is why 101 is in the store at the end although the call failed.
    batch.record.count = 2;
    EXPECT_EQ(refusal(), E_INVALIDARG);
    // The count is right again, but the two arrays have changed places, so the entries are not of
    // the expected kind.
    std::swap(batch.record.kinds, batch.record.results);
    batch.record.count = 1;
    EXPECT_EQ(refusal(), E_INVALIDARG);
    // Puts the arrays back, so the batch is destroyed in the shape in which it was built.
    std::swap(batch.record.kinds, batch.record.results);
    // What was handled before the bad index stays handled.
    EXPECT_THAT(StoredMessages(kAda), ElementsAre(SizeIs(1)));
}

// Each way out of the store gives back the locks of its messages and of the forms that they carry.
TEST_F(EmailStore, EveryWayOutOfTheStoreReleasesTheLocks)
{
    // Each way is run on the same store in turn, so each must also leave it ready to accept the
    // same two transactions again.
    const std::vector<std::pair<std::string, std::function<void()>>> ways{
        {"Remove", [] { Store().Remove(kAda); }},
        {"Clear", [] { Store().ClearEmailStore(); }},
        {"Init", [] { Store().Init(); }},
        {"Conclude", [] { Store().Conclude(); }},
    };
    for (const auto& [name, leave] : ways)
    {
        ASSERT_TRUE(Add(kAda, 101)) << name;
        ASSERT_TRUE(Add(kAda, 102)) << name;
        leave();
        EXPECT_THAT(StoredMessages(kAda), IsEmpty()) << name;
        EXPECT_THAT(HeldLocks(), IsEmpty()) << name;
    }
    // Leaving with messages still stored is reported as a failed assertion on at least one of
    // these ways, yet the messages and locks are gone all the same.
    EXPECT_THAT(The<standin::Log>().failedAssertions, Contains(HasSubstr("mConsolidatedEmailMap.empty()")));
}

// The offered message holds the lock on 102 before it is inserted. As the customer already has
// messages, the offered one is dropped, its lock is released, and the caller's list is emptied.
TEST_F(EmailStore, InsertKeepsACustomersMessagesAndGivesUpTheNewOnes)
{
    ASSERT_TRUE(Add(kAda, 101));
    ConsolidatedEmailStore::MailMessageList offered;
    offered.emplace_back(CMailMessage::Create({102}, 0));
    std::vector<int> statuses;
    ASSERT_TRUE(offered.front()->Lock({0, -1, 0}, statuses, true));
    Store().Insert(kAda, offered);
    EXPECT_THAT(offered, IsEmpty());
    EXPECT_THAT(StoredMessages(kAda), ElementsAre(ElementsAre("Invoice 1001.pdf")));
    EXPECT_THAT(HeldLocks(), ElementsAre(InvoiceLock(101)));
}

// An empty list leaves the customer without a message to append to, so the next add has to create
// one rather than rely on the first in the list.
TEST_F(EmailStore, ACustomerInsertedWithoutMessagesGetsANewMessage)
{
    ConsolidatedEmailStore::MailMessageList none;
    Store().Insert(EmailCompany::kBo, none);
    EXPECT_TRUE(Add(EmailCompany::kBo, 201));
    EXPECT_THAT(StoredMessages(EmailCompany::kBo), ElementsAre(SizeIs(1)));
    EXPECT_EQ(LockCount(InvoiceLock(201)), 1);
}

TEST_F(EmailStore, AskingForACustomerWithoutMessagesMakesNoEntry)
{
    EXPECT_THAT(Store().Get(EmailCompany::kBo), IsEmpty());
    // Were there an entry, the add would take the path of a customer who has messages.
    EXPECT_TRUE(Add(EmailCompany::kBo, 201));
    EXPECT_THAT(Logged(Util::kLogInformation), ElementsAre(StartsWith("Adding and Appending")));
}

// Init switches the current template from 4 to the company's 9, and Conclude restores 4. The two
// belong together: without Conclude the receipt form would stay on the company's template.
TEST_F(EmailStore, AConsolidationUsesTheCompanysReceiptTemplateAndPutsTheOldOneBack)
{
    The<Forms>().currentTemplates[FormState::Kind::ReceivePayments] = 4;
    SetPref("PaymentReceiptStyle", 9);
    Store().Init();
    EXPECT_EQ(CReceivePaymentsForm::GetCurrentPayRcptTransTempalteId(), 9);
    Store().Conclude();
    EXPECT_EQ(CReceivePaymentsForm::GetCurrentPayRcptTransTempalteId(), 4);
}

// Passes through a batch add, a partial removal, and the removal of a customer who still has a
// message, so each of these steps meets the injected faults.
void GatherAndScatter()
{
    Batch batch(kAda, {101, 102});
    Store().AddNTransactionsToMailMessage(batch.record);
    Batch removal(kAda, {102});
    Store().RemoveNTransactionsFromMailMessage(removal.record);
    Store().Remove(kAda);
}

void GatherOwnService()
{
    // Set within the act itself, so the run does not depend on the technique that the arranged
    // company starts with.
    The<Mail>().technique = EMailingTechnique::HostService;
    Batch batch(kAda, {101, 102});
    Store().AddNTransactionsToMailMessage(batch.record);
    Batch removal(kAda, {101});
    // Transaction 102 stays in the store on purpose or by fault alike, and the sweep's tidy step
    // clears it.
    Store().RemoveNTransactionsFromMailMessage(removal.record);
}

} // namespace

// An injected fault can stop a run halfway with messages and locks still in the shared store.
// ClearStore empties it after each run, so that the next one does not meet a transaction that is
// already there.
FAULT_SWEEP(
    EmailStore,
    {.name = "Gather", .arrange = EmailCompany::Open, .act = GatherAndScatter, .tidy = ClearStore, .mayThrow = true},
    {.name = "GatherOwnService",
     .arrange = EmailCompany::Open,
     .act = GatherOwnService,
     .tidy = ClearStore,
     .mayThrow = true});
