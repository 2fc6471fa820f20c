#include "src/foundation/transactions/WarehouseTransactionUtil.h"

#include "src/foundation/Log.h"

CWarehouseTransactionUtil& CWarehouseTransactionUtil::GetInstance()
{
    static CWarehouseTransactionUtil instance;
    return instance;
}

CTransaction* CWarehouseTransactionUtil::GetOrCreateTransaction(ULONG recNum, TViewType type, bool useCache)
{
    if (CTransaction* cached = useCache ? GetTransactionFromCache(recNum, type) : nullptr)
        return cached;
    auto transaction = OpenTransaction(recNum, type);
    return transaction && transaction->IsValid() ? transaction.Detach() : nullptr;
}

CTransaction* CWarehouseTransactionUtil::GetTransactionFromCache(ULONG recNum, TViewType type) const
{
    const auto entry = m_transactions.find({recNum, type});
    return entry == m_transactions.end() ? nullptr : entry->second.Get();
}

int CWarehouseTransactionUtil::AddToCache(ULONG recNum, TViewType type, CTransaction* transaction)
{
    m_transactions.try_emplace({recNum, type}, transaction);
    return kDone;
}

// `lock` is given the transaction, or null when it cannot be opened, and says whether it is locked now.
template <class Lock>
int CWarehouseTransactionUtil::LockAndCache(ULONG recNum, TViewType type, const Lock& lock)
{
    CTransaction* transaction = GetOrCreateTransaction(recNum, type, true);
    OpenedTransaction<> uncached(transaction == GetTransactionFromCache(recNum, type) ? nullptr : transaction);
    if (!lock(transaction))
        return kFailed;
    return uncached ? AddToCache(recNum, type, uncached.Detach()) : kDone;
}

int CWarehouseTransactionUtil::AcquireTransactionLock(ULONG recNum, TViewType type)
{
    return LockAndCache(recNum, type, [](CTransaction* transaction) {
        LockReturnInfoType answer;
        return transaction && (transaction->IsWriteLocked() || SUCCEEDED(transaction->AcquireWriteLock(&answer)));
    });
}

int CWarehouseTransactionUtil::LockTransaction(ULONG recNum, TViewType type, ULONG& lockStatus, Util::TString& holder)
{
    return LockAndCache(recNum, type, [&](CTransaction* transaction) {
        if (!transaction)
        {
            lockStatus = kCannotOpen;
            return false;
        }
        LockReturnInfoType answer;
        const bool granted = SUCCEEDED(transaction->AcquireWriteLock(&answer));
        lockStatus = answer.status;
        if (!granted)
            WhoHasTheLock(answer, holder);
        return granted;
    });
}

int CWarehouseTransactionUtil::SaveTransaction(ULONG recNum, TViewType type)
{
    CTransaction* transaction = GetTransactionFromCache(recNum, type);
    if (!transaction || !Verify(transaction->IsWriteLocked(), "pTransaction->IsWriteLocked()"))
        return kFailed;
    return SUCCEEDED(transaction->Save(false)) ? kDone : kFailed;
}

int CWarehouseTransactionUtil::MarkTransactionAsFinal(CTransaction& transaction, ULONG recNum, TViewType type)
{
    transaction.SetPendingState(false);
    transaction.SetTransactionApplicableForApprovals(false);
    return SaveTransaction(recNum, type);
}

int CWarehouseTransactionUtil::ReleaseTransactionLock(ULONG recNum, TViewType type)
{
    CTransaction* transaction = GetTransactionFromCache(recNum, type);
    if (!transaction)
        return kFailed;
    if (transaction->IsWriteLocked())
        transaction->ReleaseWriteLock();
    return CloseTransaction(m_transactions.extract({recNum, type}).mapped().Detach());
}

int CWarehouseTransactionUtil::CloseTransaction(CTransaction* transaction)
{
    if (!Verify(!transaction->IsWriteLocked(),
                {"!pTransaction->IsWriteLocked()", __FILE__, __LINE__, "CWarehouseTransactionUtil::CloseTransaction"}))
        return kFailed;
    EndTransaction(transaction);
    return kDone;
}

bool CWarehouseTransactionUtil::IsTransactionValid(ULONG recNum, TViewType type)
{
    CTransaction* transaction = GetOrCreateTransaction(recNum, type, false);
    if (transaction)
        CloseTransaction(transaction);
    return transaction != nullptr;
}

int CWarehouseTransactionUtil::NotifyTxnUpdate(ULONG recNum, TViewType type)
{
    if (const int released = ReleaseTransactionLock(recNum, type); released != kDone)
        return released;
    if (AcquireTransactionLock(recNum, type) == kDone)
        return kDone;
    LogInfo("Another user acquired the lock for this transaction after it was released. "
            "User has to take the lock again!");
    return kFailed;
}
