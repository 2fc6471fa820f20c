#pragma once

// The mail messages of one batch e-mail of the income tracker, by customer, while the user adds transactions to the
// batch and takes them out. Every transaction in the store is write-locked for as long as it stays there; each way
// out of the store (removal, clearing, replacement) gives its locks back.

#include "platform/host/FeatureServicesLib/MailMessage.h"
#include "platform/interop/EmailBatch.h"
#include "tessara/export.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class TESSARA_API ConsolidatedEmailStore
{
public:
    using MailMessageList = std::vector<std::unique_ptr<CMailMessage>>;
    // The host's answer to a lock request, with its HRESULT.
    using LockRecord = std::pair<LockReturnInfoType, LONG>;
    using LockErrorCallback = std::function<void(LONG, LockReturnInfoType)>;
    using ManyLockErrorsCallback = std::function<void(bool, bool, bool, bool)>;

    static ConsolidatedEmailStore& Instance();
    ConsolidatedEmailStore(const ConsolidatedEmailStore&) = delete;
    ConsolidatedEmailStore& operator=(const ConsolidatedEmailStore&) = delete;
    ~ConsolidatedEmailStore();

    // A consolidation runs from Init to Conclude. Init clears what an unfinished one left and makes the company's
    // payment-receipt template current; Conclude puts the one that was current before back, and clears.
    void Init();
    void Conclude();
    void ClearEmailStore();

    // Takes the messages over, unless the customer has some already: then the new ones are given up. `messages` is
    // left empty either way.
    void Insert(int customer, MailMessageList& messages);
    // An empty list for a customer who has none; asking makes no entry.
    MailMessageList& Get(int customer);
    void Remove(int customer);

    // Locks the transaction and attaches it to the customer's messages. `lock` is {{0, -1, 0}, 0x8004102E} from the
    // caller; it becomes {granted, 0} once the transaction's lock is held, or the host's refusal. The callback, when
    // given, hears of a refusal in multi-user mode. Throws std::range_error when the transaction is there already.
    bool AddTransactionToMailMessage(int customer, int transaction, wchar_t* kind, LockRecord& lock,
                                     const LockErrorCallback* onLockError);
    // Writes 1 or 0 for each transaction into the batch's results. A bad array throws _com_error(E_INVALIDARG),
    // leaving handled what was handled.
    void AddNTransactionsToMailMessage(UEmailCNativeTransaction& batch);
    // Detaches the transaction and gives up its lock; a message left empty goes, and a customer left without
    // messages. Throws std::range_error when the transaction is not there.
    bool RemoveTransactionFromMailMessage(int customer, int transaction, wchar_t* kind);
    void RemoveNTransactionsFromMailMessage(UEmailCNativeTransaction& batch);
    // Null for a customer without messages; throws std::range_error when the customer's messages lack it.
    CAttachmentMessage* GetAttachmentMessagePtr(int customer, int transaction);

    // The host's messages about refused locks.
    static void OnSendLockError(LONG result, LockReturnInfoType answer);
    static void OnSendLockErrorMany(bool first, bool second, bool third, bool fourth);

private:
    ConsolidatedEmailStore();

    struct Found
    {
        MailMessageList::iterator message;
        CAttachmentMessage* attachment = nullptr;
    };
    Found TransactionMessagePresent(MailMessageList& messages, ULONG transaction);

    std::map<int, MailMessageList> mConsolidatedEmailMap;
    LONG mSavedReceivePaymentTemplateId = 0;
    MailMessageList mNoMessages;
};
