/*
 * Holds, for each customer, a list of mail messages whose attachments are transactions, together
 * with their locks. Adding opens and locks a transaction, then makes a message for it or hangs it
 * on the customer's first one; removing undoes this and drops messages and customers left empty.
 * The batch calls run the single calls item by item and keep the first range error until the end.
 * Init and Conclude enclose a run: the first swaps in the payment receipt template from the
 * preferences, the second restores the earlier one and empties the store.
 */
#include "tessara/email/ConsolidatedEmailStore.h"

#include "platform/host/AppServicesLib/System.h"
#include "platform/host/FeatureServicesLib/EmailingTechnique.h"
#include "platform/host/FeatureServicesLib/TransactionMessage.h"
#include "platform/host/FormsLib/SendLockError.h"
#include "platform/host/FormsLib/TransactionForm.h"
#include "platform/host/ListsLib/CCustomStyle.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "src/email/batch/BatchArray.h"
#include "src/email/store/MessageLocks.h"
#include "src/foundation/Log.h"
#include "src/foundation/Transactions.h"
#include "src/foundation/TxnTypeNames.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace {

const char* TechniqueWord(EMailingTechnique technique)
{
    // The word is used in log lines; the choice between the two ways of adding is made on the
    // technique itself.
    return technique == EMailingTechnique::HostService ? "MorvEmail" : "Non-MorvEmail";
}

// Range errors are the callers' to handle; the store only notes them on the way out.
template <class Body>
auto LoggingRangeErrors(Body&& body)
{
    try
    {
        return body();
    }
    catch (const std::range_error& error)
    {
        LogError("%s", error.what());
        // A bare throw passes on the very exception that was caught.
        throw;
    }
}

[[noreturn]] void ThrowMissing(const char* what, int id, const char* where)
{
    // The text is joined from its parts: "recNum ", 7 and "X" give "recNum 7 is not present in X".
    // Since this does not return, callers may go on to use what they have just tested.
    throw std::range_error(std::string(what) + std::to_string(id) + " is not present in " + where);
}

// A message for the transaction alone, holding its lock; empty when either cannot be had.
HeldMessage LockedMessageFor(ULONG transaction)
{
    HeldMessage message(CMailMessage::Create({transaction}, 0));
    std::vector<int> statuses;
    // Lock must be given a place for its statuses, but they are not read here: a refusal simply
    // drops the message, and the caller gets an empty holder.
    if (message && !message->Lock(kNoLock, statuses, true))
        message.reset();
    return message;
}

// The forms that a message carries are attached under the names that the host's rule gives them.
void NameForms(CMailMessage& message)
{
    // Attachments that are not transactions fail the cast and keep the names that they have.
    for (CAttachmentMessage* attachment : message.GetAttachmentList())
        if (auto* form = dynamic_cast<CTransactionMessage*>(attachment))
            form->SetAttachmentNameVisitor(new AttachmentNameVisitor);
}

} // namespace

ConsolidatedEmailStore& ConsolidatedEmailStore::Instance()
{
    // Built on the first call and destroyed when the program ends, which empties the store through
    // the destructor.
    static ConsolidatedEmailStore store;
    return store;
}

ConsolidatedEmailStore::ConsolidatedEmailStore() = default;

ConsolidatedEmailStore::~ConsolidatedEmailStore()
{
    ClearEmailStore();
}

void ConsolidatedEmailStore::Init()
{
    // The store should be empty when a run begins. If it is not, that is reported and the
    // leftovers are cleared, so they do not mix with the new run.
    Verify(mConsolidatedEmailMap.empty(), "mConsolidatedEmailMap.empty()");
    ClearEmailStore();
    // Must come after ClearEmailStore, which sets the saved id to 0.
    mSavedReceivePaymentTemplateId = CReceivePaymentsForm::GetCurrentPayRcptTransTempalteId();
    // Without preferences the current template stays in use, and Conclude later sets that same one
    // again.
    if (const PrefsTag* preferences = PrefGetPrefHandle())
    {
        CCustomStyle style(0, FeatureType::Read);
        preferences->GetPaymentReceiptStyle(style);
        CReceivePaymentsForm::SetCurrentPayRcptTransTempalteId(style.GetRecNum());
    }
}

void ConsolidatedEmailStore::Conclude()
{
    // Restored before the store is cleared, because clearing forgets the saved id. Init must have
    // run first: a second Conclude in a row would set the id to 0.
    CReceivePaymentsForm::SetCurrentPayRcptTransTempalteId(mSavedReceivePaymentTemplateId);
    ClearEmailStore();
}

void ConsolidatedEmailStore::ClearEmailStore()
{
    // The destructor, Init and Conclude all come through here, so a caller that still needs the
    // saved id must use it first.
    mSavedReceivePaymentTemplateId = 0;
    // The lists are released and destroyed before the map lets go of them.
    for (auto& [customer, messages] : mConsolidatedEmailMap)
        ReleaseAndDestroy(messages);
    mConsolidatedEmailMap.clear();
}

void ConsolidatedEmailStore::Insert(int customer, MailMessageList& messages)
{
    // The caller's list ends up empty whether or not its messages are kept. A moved-from list has
    // no promised content, hence the clear that follows.
    MailMessageList taken = std::move(messages);
    messages.clear();
    // An existing entry wins. If customer 7 has two messages and three more are inserted, the two
    // stay and the three are released and destroyed.
    const auto [entry, inserted] = mConsolidatedEmailMap.try_emplace(customer);
    if (inserted)
        entry->second = std::move(taken);
    else
        ReleaseAndDestroy(taken);
}

ConsolidatedEmailStore::MailMessageList& ConsolidatedEmailStore::Get(int customer)
{
    const auto entry = mConsolidatedEmailMap.find(customer);
    if (entry != mConsolidatedEmailMap.end())
        return entry->second;
    // An unknown customer is not added to the map. The shared list handed out instead is emptied
    // each time, so whatever one caller put into it does not reach the next.
    mNoMessages.clear();
    return mNoMessages;
}

void ConsolidatedEmailStore::Remove(int customer)
{
    const auto entry = mConsolidatedEmailMap.find(customer);
    if (entry == mConsolidatedEmailMap.end())
        return;
    // Released while the entry still exists, since erasing it makes the list unreachable.
    ReleaseAndDestroy(entry->second);
    mConsolidatedEmailMap.erase(entry);
}

ConsolidatedEmailStore::Found ConsolidatedEmailStore::TransactionMessagePresent(MailMessageList& messages,
                                                                                ULONG transaction)
{
    // Searches message by message and stops at the first attachment that is a transaction with
    // this record number. A hit gives the message and the attachment together; otherwise the end
    // of the list comes with null.
    for (auto message = messages.begin(); message != messages.end(); ++message)
        for (CAttachmentMessage* attachment : (*message)->GetAttachmentList())
        {
            const auto* form = dynamic_cast<const CTransactionMessage*>(attachment);
            if (form && form->GetMasterRecordNumber() == transaction)
                return {message, attachment};
        }
    return {messages.end(), nullptr};
}

bool ConsolidatedEmailStore::AddTransactionToMailMessage(int customer, int transaction, wchar_t* kind, LockRecord& lock,
                                                         const LockErrorCallback* onLockError)
{
    // False means that the transaction could not be opened or locked, or that no message could be
    // had for it. A transaction that this customer already has is an error instead and throws.
    return LoggingRangeErrors([&] {
        const EMailingTechnique technique = GetEMailingTechnique(false);
        const char* const word = TechniqueWord(technique);
        const auto entry = mConsolidatedEmailMap.find(customer);
        // Looked up before anything is opened, so a duplicate is turned away without a lock being
        // taken. Only this customer's messages are searched.
        if (entry != mConsolidatedEmailMap.end())
        {
            const Found searchTupleResult = TransactionMessagePresent(entry->second, transaction);
            if (searchTupleResult.attachment)
            {
                Verify(false, "std::get<1>(searchTupleResult) == nullptr");
                throw std::range_error("transId " + std::to_string(transaction) +
                                       " is already present in ConsolidatedEmailStore::AddTransactionToMailMessage");
            }
        }

        bool attached = false;
        const auto opened = OpenTransaction(transaction, TxnTypeNameToViewType(ToNarrow(kind)));
        // Stays empty when the transaction cannot be opened, and the lock is then not tried.
        OwnedTransactionMessage form(opened ? CTransactionMessage::Create(opened.Get()) : nullptr);
        if (form && ConsolidatedEmailHelper::LockTransactionMessage(*form, *opened, lock, onLockError))
        {
            // An entry inserted without messages has no first message to carry the form.
            const bool noMessage = entry == mConsolidatedEmailMap.end() || entry->second.empty();
            // With the host's service each transaction gets a message of its own, so three
            // transactions make three messages. Otherwise the first one makes a message and the
            // next two are attached to it.
            if (technique == EMailingTechnique::HostService || noMessage)
            {
                // The message takes its lock while the form still holds one, and the form gives
                // its own up only afterwards, so the transaction is not left unlocked in between.
                if (auto message = LockedMessageFor(transaction))
                {
                    form->SetAttachmentNameVisitor(new AttachmentNameVisitor);
                    NameForms(*message);
                    // The new message holds the transaction's lock now.
                    form->ReleaseLock();
                    const bool created = noMessage;
                    // Indexing creates the customer's entry when there is none. The message passes
                    // from its holder to the list here.
                    mConsolidatedEmailMap[customer].emplace_back(message.release());
                    LogInfo(created ? "Adding and Appending %s entry for customer %d with transaction id %d"
                                    : "Appending %s entry for customer %d with transaction id %d",
                            word, customer, transaction);
                    attached = true;
                }
            }
            else
            {
                // The customer's first message carries the form from now on, and the form keeps its own lock.
                entry->second.front()->AddAttachmentMessage(form.get());
                // Let go only after the message has accepted the form, so if attaching throws, the
                // form still has an owner here.
                CTransactionMessage* const added = form.release();
                added->SetAttachmentNameVisitor(new AttachmentNameVisitor);
                LogInfo("Appending %s entry for customer %d with transaction id %d", word, customer, transaction);
                attached = true;
            }
        }
        if (!attached)
            LogInfo("Failed to add %s transaction for customer %d with transaction id %d", word, customer, transaction);
        return attached;
    });
}

void ConsolidatedEmailStore::AddNTransactionsToMailMessage(UEmailCNativeTransaction& batch)
{
    const BatchArray ids(batch.transactionIds, VT_I4);
    const BatchArray kinds(batch.kinds, VT_BSTR);
    BatchArray results(batch.results, VT_I4);
    // One record for each item, marked as not tried until its turn comes. A negative count gives
    // no records, and the loop then does not run.
    std::vector<LockRecord> locks(std::max(batch.count, 0), LockRecord(kNoLock, kLockNotTried));
    // A transaction that is in the store already is not added again and does not keep the rest out; the window still
    // learns what was added, and the first such error reaches the caller afterwards.
    std::optional<std::range_error> present;
    for (int i = 0; i < batch.count; ++i)
    {
        // Starts as false for each item, so one that throws is reported as 0. With three ids of
        // which the second is already in the store, the results are 1, 0, 1 and the error follows.
        bool added = false;
        try
        {
            // No callback is passed, so a refused lock is noted in the item's record and the batch
            // goes on without a notice for each one.
            added = AddTransactionToMailMessage(batch.customer, ids.Number(i), kinds.Text(i).Get(), locks[i], nullptr);
        }
        catch (const std::range_error& error)
        {
            if (!present)
                present = error;
        }
        results.PutNumber(i, added ? 1 : 0);
    }
    // One notice covers the whole batch, however many locks were refused. A record whose second
    // part is 0 does not count.
    if (std::any_of(locks.begin(), locks.end(), [](const LockRecord& lock) { return lock.second != 0; }))
        OnSendLockErrorMany(false, false, true, false);
    // Must come before the throw below, which would otherwise leave the caller's array without the
    // results.
    results.ReplaceInto(batch.results);
    if (present)
        throw *present;
}

// Gives true or throws; it does not return false. The last parameter has no name because the text
// is not used.
bool ConsolidatedEmailStore::RemoveTransactionFromMailMessage(int customer, int transaction, wchar_t*)
{
    return LoggingRangeErrors([&] {
        const char* const word = TechniqueWord(GetEMailingTechnique(false));
        const auto customerEmailEntry = mConsolidatedEmailMap.find(customer);
        const bool present = customerEmailEntry != mConsolidatedEmailMap.end();
        Verify(present, "customerEmailEntry != mConsolidatedEmailMap.end()");
        // For an unknown customer the shared empty list stands in. The search then ends at its end
        // and the call throws, so the code further down can rely on the customer's entry.
        MailMessageList& mailMessageList = present ? customerEmailEntry->second : Get(customer);

        const Found searchTuple = TransactionMessagePresent(mailMessageList, transaction);
        if (searchTuple.message == mailMessageList.end())
        {
            Verify(false, "std::get<0>(searchTuple) != std::end(mailMessageList)");
            ThrowMissing("recNum ", customer, "ConsolidatedEmailStore::RemoveTransactionFromMailMessage");
        }
        if (!searchTuple.attachment)
        {
            Verify(false, "std::get<1>(searchTuple) != nullptr");
            ThrowMissing("transId ", transaction, "ConsolidatedEmailStore::RemoveTransactionFromMailMessage");
        }

        CMailMessage& message = **searchTuple.message;
        // The lock is given up while the attachment still exists, before it is taken off and
        // destroyed.
        if (searchTuple.attachment->IsLocked())
            searchTuple.attachment->ReleaseLock();
        // Taken off the message before it is destroyed, so the message's list does not keep a
        // pointer to a dead attachment.
        message.RemoveAttachmentMessage(searchTuple.attachment);
        std::unique_ptr<CAttachmentMessage>(searchTuple.attachment).reset();

        // Of a message with two transactions, removing the first leaves the message in place;
        // removing the second drops the message as well, and the customer if that was the last
        // message.
        if (message.GetAttachmentList().empty())
        {
            message.ReleaseLock();
            // The reference to the message must not be used after this, so its lock has been
            // released just before.
            mailMessageList.erase(searchTuple.message);
            LogInfo("Removed %s entry for customer with id %d and transaction id %d", word, customer, transaction);
            // An empty customer is dropped, so the next transaction added for it starts a new
            // entry.
            if (mailMessageList.empty())
            {
                mConsolidatedEmailMap.erase(customerEmailEntry);
                LogInfo("Erased %s entry for customer with id %d and transaction id %d", word, customer, transaction);
            }
        }
        return true;
    });
}

void ConsolidatedEmailStore::RemoveNTransactionsFromMailMessage(UEmailCNativeTransaction& batch)
{
    const BatchArray ids(batch.transactionIds, VT_I4);
    const BatchArray kinds(batch.kinds, VT_BSTR);
    // Checked as the others are, though nothing is written back.
    const BatchArray results(batch.results, VT_I4);
    // A transaction that is not in the store does not keep the rest of the selection attached and locked; the
    // first such error still reaches the caller once the others are removed.
    std::optional<std::range_error> missing;
    // With ids 5, 9 and 12 of which 9 is missing, 5 and 12 are removed and the error for 9 is
    // thrown after the loop.
    for (int i = 0; i < batch.count; ++i)
    {
        try
        {
            RemoveTransactionFromMailMessage(batch.customer, ids.Number(i), kinds.Text(i).Get());
        }
        catch (const std::range_error& error)
        {
            if (!missing)
                missing = error;
        }
    }
    // Thrown outside the loop as a copy that is still a range error, so callers handle it as they
    // would one from a single removal.
    if (missing)
        throw *missing;
}

CAttachmentMessage* ConsolidatedEmailStore::GetAttachmentMessagePtr(int customer, int transaction)
{
    return LoggingRangeErrors([&]() -> CAttachmentMessage* {
        const auto customerEmailEntry = mConsolidatedEmailMap.find(customer);
        // A customer without an entry is an ordinary answer, null; a known customer that lacks the
        // transaction is an error and throws.
        if (customerEmailEntry == mConsolidatedEmailMap.end())
            return nullptr;
        const Found searchTupleResult = TransactionMessagePresent(customerEmailEntry->second, transaction);
        if (searchTupleResult.message == customerEmailEntry->second.end())
        {
            Verify(false, "std::get<0>(searchTupleResult) != std::end((*customerEmailEntry).second)");
            ThrowMissing("recNum ", customer, "ConsolidatedEmailStore::GetAttachmentMessagePtr");
        }
        if (!searchTupleResult.attachment)
        {
            Verify(false, "std::get<1>(searchTupleResult) != nullptr");
            ThrowMissing("transId ", transaction, "ConsolidatedEmailStore::GetAttachmentMessagePtr");
        }
        // The message still owns the attachment, so the pointer is good only until the transaction
        // is removed or the store is cleared.
        return searchTupleResult.attachment;
    });
}

void ConsolidatedEmailStore::OnSendLockError(LONG result, LockReturnInfoType answer)
{
    std::make_unique<SendLockError>(result, answer)->ShowMessage();
}

void ConsolidatedEmailStore::OnSendLockErrorMany(bool first, bool second, bool third, bool fourth)
{
    // The notice object lives for this one statement and is destroyed once ShowMessage returns.
    std::make_unique<SendLockErrorMany>(first, second, third, fourth)->ShowMessage();
}
