#include "src/email/store/MessageLocks.h"

#include "platform/host/AppServicesLib/System.h"
#include "src/foundation/Log.h"

void EndTransactionMessage::operator()(CTransactionMessage* form) const
{
    if (form->IsLocked())
        form->ReleaseLock();
    std::unique_ptr<CTransactionMessage>(form).reset();
}

void EndMailMessage::operator()(CMailMessage* message) const
{
    std::vector<std::unique_ptr<CMailMessage>> alone;
    alone.emplace_back(message);
    ReleaseAndDestroy(alone);
}

HeldMessages::~HeldMessages()
{
    ReleaseAndDestroy(m_messages);
}

void ReleaseAndDestroy(std::vector<std::unique_ptr<CMailMessage>>& messages)
{
    for (const auto& message : messages)
    {
        for (CAttachmentMessage* attachment : message->GetAttachmentList())
            if (attachment->IsLocked())
                attachment->ReleaseLock();
        if (message->IsLocked())
            message->ReleaseLock();
    }
    messages.clear();
}

bool ConsolidatedEmailHelper::LockTransactionMessage(CTransactionMessage& form, CTransaction& transaction,
                                                     std::pair<LockReturnInfoType, LONG>& lock,
                                                     const std::function<void(LONG, LockReturnInfoType)>* onLockError)
{
    LockReturnInfoType own{kNoLock};
    if (form.IsLocked() || form.Lock(&own))
    {
        lock.first.status = LockReturnInfoType::kGranted;
        lock.second = S_OK;
        return true;
    }

    const HRESULT hr = transaction.AcquireWriteLock(&lock.first);
    lock.second = hr;
    if (FAILED(hr) && MultiUserMode() && onLockError)
        (*onLockError)(hr, lock.first);
    if (hr == S_OK)
        Verify(false, "S_OK != hr");
    transaction.ReleaseWriteLock();
    return false;
}
