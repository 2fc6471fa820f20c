/*
 * Turns one customer's batch record into locked e-mail messages and the e-mail info shown for that
 * customer. BuildEmailInfoForTransactions calls PrepareMailMessageForCustomer, which makes the
 * messages, reads their attachment names, locks them and writes names and statuses back into the
 * record's arrays. With the host's own service there is a message for each transaction, otherwise
 * one message for all of them. Messages that hold their locks go on to the consolidated store.
 * Array access goes through BatchArray copies, so a bad array ends the work with an exception.
 */
#include "src/email/batch/MailMessagesPerCustomer.h"

#include "platform/host/FeatureServicesLib/EmailingTechnique.h"
#include "platform/host/FeatureServicesLib/SendBatchNotice.h"
#include "platform/host/FeatureServicesLib/SendFormsMessageHelper.h"
#include "platform/host/FeatureServicesLib/TransactionMessage.h"
#include "platform/host/ToolsLib/Notify.h"
#include "src/email/batch/BatchArray.h"
#include "src/email/store/MessageLocks.h"
#include "src/foundation/Log.h"
#include "src/foundation/Transactions.h"
#include "src/foundation/TxnTypeNames.h"

namespace {

// Stands in as the status wherever no message could be made or the host reported nothing, so the
// status list keeps one entry for each transaction.
constexpr int kNotLocked = 0;

// The message's lock statuses, one for each of its transactions; the host may report none.
std::vector<int> LockMessage(CMailMessage& message)
{
    // The contacts are chosen before the lock is taken, so the choice is already part of the
    // message when it is locked.
    if (SendFormsMessageHelper::IsChooseFromMutipleCustomerContactEnble())
        message.ChooseFromMultipleCustomerContacts();
    std::vector<int> statuses;
    message.Lock(kNoLock, statuses, true);
    return statuses;
}

// Any status other than kGranted is logged as "false", whatever its number.
void LogLockStatus(const char* mode, int position, int customer, int status)
{
    LogInfo("Lock %s %d status for customer with RecNum %d : %s", mode, position, customer,
            status == static_cast<int>(LockReturnInfoType::kGranted) ? "true" : "false");
}

// Works on a copy and swaps it in at the end, so the record's array is untouched when a put
// throws, for example because the list is longer than the array. Entries beyond a shorter list
// keep the values that they had.
template <class List, class Put>
void WriteInto(SAFEARRAY*& field, VARTYPE type, const List& list, const Put& put)
{
    BatchArray copy(field, type);
    for (std::size_t k = 0; k < list.size(); ++k)
        put(copy, static_cast<int>(k), list[k]);
    copy.ReplaceInto(field);
}

void WriteStatuses(UEmailCNativeTransaction& batch, const std::vector<int>& statuses)
{
    WriteInto(batch.results, VT_I4, statuses, [](BatchArray& array, int k, int status) { array.PutNumber(k, status); });
}

void WriteNames(UEmailCNativeTransaction& batch, const std::vector<std::string>& names)
{
    WriteInto(batch.attachmentNames, VT_BSTR, names,
              [](BatchArray& array, int k, const std::string& name) { array.PutText(k, name); });
}

} // namespace

std::vector<std::string> CollectAttachmentNames(CMailMessage& message)
{
    std::vector<std::string> names;
    for (CAttachmentMessage* attachment : message.GetAttachmentList())
    {
        // The visitor has to be in place before GetAttachmentName is called below, because it
        // takes part in naming forms. Other attachments fail the cast and keep their plain name.
        if (auto* form = dynamic_cast<CTransactionMessage*>(attachment))
            form->SetAttachmentNameVisitor(new AttachmentNameVisitor);
        names.emplace_back(attachment->GetAttachmentName().c_str());
    }
    return names;
}

ConsolidatedEmailStore::MailMessageList EmailInfoFetcherFromMailEngine::PrepareMailMessageForCustomer(
    UEmailCNativeTransaction& batch)
{
    // These three copies are made first so that a missing or mistyped array throws before the
    // notice goes out and before any message is created or locked. The kinds and results are built
    // for that check alone; their values are not read here.
    const BatchArray ids(batch.transactionIds, VT_I4);
    const BatchArray kinds(batch.kinds, VT_BSTR);
    const BatchArray results(batch.results, VT_I4);
    HeldMessages prepared;

    CNotify<CNotifyDataSendBatch>::NotifyAll(CNotifyDataSendBatch{0});
    const bool ownService = GetEMailingTechnique(false) == EMailingTechnique::HostService;

    std::vector<ULONG> allIds;
    std::vector<std::string> names;
    std::vector<int> statuses;
    for (int i = 0; i < batch.count; ++i)
    {
        // The numbers are gathered under both techniques: the own service uses just the newest one
        // for its message, the other branch needs the whole list after the loop.
        allIds.push_back(static_cast<ULONG>(ids.Number(i)));
        if (!ownService)
            continue;
        HeldMessage message(CMailMessage::Create({allIds.back()}, 0));
        const auto messageNames = message ? CollectAttachmentNames(*message) : std::vector<std::string>();
        // One entry is pushed for each transaction even when there is no message, which keeps
        // position i the same in ids, names and statuses. With three transactions whose second
        // message cannot be made, the names are like "a", "", "c" and the second status is 0.
        names.push_back(messageNames.empty() ? std::string() : messageNames.front());
        const auto messageStatuses = message ? LockMessage(*message) : std::vector<int>();
        statuses.push_back(messageStatuses.empty() ? kNotLocked : messageStatuses.front());
        LogLockStatus("MORVEMAIL", i, batch.customer, statuses.back());
        // IsLocked decides what is kept, not the status logged above. A message that is not moved
        // into the list ends with this pass of the loop.
        if (message && message->IsLocked())
            prepared.Add(std::move(message));
    }

    // A batch with a count of zero takes neither branch: its arrays stay as they are and the
    // returned list is empty.
    if (batch.count >= 1 && ownService)
    {
        WriteStatuses(batch, statuses);
        WriteNames(batch, names);
    }
    else if (batch.count >= 1)
    {
        // One message covers all the transactions, so its attachments and statuses are taken as
        // whole lists. If it cannot be made, the names in the record stay unchanged and each
        // status becomes 0. If the host reports one status for three transactions, say 1, the list
        // is padded to 1, 0, 0.
        HeldMessage message(CMailMessage::Create(allIds, 0));
        if (message)
        {
            names = CollectAttachmentNames(*message);
            WriteNames(batch, names);
            statuses = LockMessage(*message);
        }
        // Transactions that the host reported nothing for are not locked.
        statuses.resize(std::max(statuses.size(), allIds.size()), kNotLocked);
        WriteStatuses(batch, statuses);
        for (std::size_t k = 0; k < statuses.size(); ++k)
            LogLockStatus("NON-MORVEMAIL", static_cast<int>(k), batch.customer, statuses[k]);
        if (message && message->IsLocked())
            prepared.Add(std::move(message));
    }
    return prepared.Take();
}

EmailInfo BuildEmailInfoForTransactions(UEmailCNativeTransaction& batch)
{
    EmailInfo info;
    const BatchArray ids(batch.transactionIds, VT_I4);
    const BatchArray kinds(batch.kinds, VT_BSTR);
    auto messages = EmailInfoFetcherFromMailEngine::PrepareMailMessageForCustomer(batch);
    HeldMessages held;
    // The pointers move into the holder, which leaves the entries of the list empty until Take
    // fills it again below.
    for (auto& message : messages)
        held.Add(HeldMessage(message.release()));

    // No message holds its lock, so the info is read from the batch's first transaction and
    // nothing goes into the store. The message is declared after the transaction and is therefore
    // destroyed before it.
    if (held.Empty())
    {
        const auto opened =
            OpenTransaction(static_cast<ULONG>(ids.Number(0)), TxnTypeNameToViewType(ToNarrow(kinds.Text(0).Get())));
        const std::unique_ptr<CMailMessage> throwAway(opened ? CMailMessage::Create(opened.Get()) : nullptr);
        if (throwAway)
            FillEmailInfoFromMailMessage(info, throwAway);
        return info;
    }

    // The info is read while the holder still has the messages; after Take and Insert they are the
    // store's concern.
    FillEmailInfoFromMailMessage(info, held.Front());
    messages = held.Take();
    ConsolidatedEmailStore::Instance().Insert(batch.customer, messages);
    return info;
}
