#pragma once

// The locks that mail messages and their forms hold. The host does not release them when it destroys either, so
// nothing of ours is destroyed while it still holds one.

#include "platform/host/FeatureServicesLib/MailMessage.h"
#include "platform/host/FeatureServicesLib/TransactionMessage.h"
#include "platform/host/TransactionsLib/CTransaction.h"
#include "src/foundation/WriteLock.h"

#include <functional>
#include <memory>
#include <vector>

struct EndTransactionMessage
{
    void operator()(CTransactionMessage* form) const;
};

// A form of ours that gives up its own lock when it ends.
using OwnedTransactionMessage = std::unique_ptr<CTransactionMessage, EndTransactionMessage>;

struct EndMailMessage
{
    void operator()(CMailMessage* message) const;
};

// A message of ours that gives up its locks, and those of its attachments, when it ends.
using HeldMessage = std::unique_ptr<CMailMessage, EndMailMessage>;

// Messages of ours that give up their locks unless they are taken.
class HeldMessages
{
public:
    HeldMessages() = default;
    HeldMessages(const HeldMessages&) = delete;
    HeldMessages& operator=(const HeldMessages&) = delete;
    ~HeldMessages();

    void Add(HeldMessage message) { m_messages.emplace_back(message.release()); }
    bool Empty() const { return m_messages.empty(); }
    const std::unique_ptr<CMailMessage>& Front() const { return m_messages.front(); }
    std::vector<std::unique_ptr<CMailMessage>> Take() { return std::exchange(m_messages, {}); }

private:
    std::vector<std::unique_ptr<CMailMessage>> m_messages;
};

// Releases each message's lock and the own locks of its attachments, then destroys the messages.
void ReleaseAndDestroy(std::vector<std::unique_ptr<CMailMessage>>& messages);

// Makes the form hold its transaction's lock. When the form cannot take it, the transaction itself is asked, so that
// `lock` gets the host's refusal (its HRESULT too) and the callback hears of it in multi-user mode; whatever that
// attempt took is given back. `lock` is marked granted as soon as the form holds the lock.
namespace ConsolidatedEmailHelper {
bool LockTransactionMessage(CTransactionMessage& form, CTransaction& transaction,
                            std::pair<LockReturnInfoType, LONG>& lock,
                            const std::function<void(LONG, LockReturnInfoType)>* onLockError);
}
