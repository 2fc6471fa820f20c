#pragma once

#include "src/foundation/Transactions.h"

#include <map>
#include <utility>

// Keeps transactions open and write-locked between the exports that lock, edit, save and release them.
// It outlasts the company file, and is for the user-interface thread alone.
class CWarehouseTransactionUtil
{
public:
    // The results of type int.
    static constexpr int kDone = 0;
    static constexpr int kFailed = 1;
    // The lock status of a transaction that cannot be opened. Every other status is the host's.
    static constexpr ULONG kCannotOpen = 5;

    static CWarehouseTransactionUtil& GetInstance();

    // Null unless it opens and is valid. One that did not come from the cache is the caller's to add or to close.
    CTransaction* GetOrCreateTransaction(ULONG recNum, TViewType type, bool useCache);
    // Opens nothing. The transaction stays the cache's.
    CTransaction* GetTransactionFromCache(ULONG recNum, TViewType type) const;
    // The cache takes the transaction over, unless it already has one under that key.
    int AddToCache(ULONG recNum, TViewType type, CTransaction* transaction);

    // Both leave the transaction locked and cached, or else leave the cache as it was.
    int AcquireTransactionLock(ULONG recNum, TViewType type);
    // Asks the host even when the lock is held. `holder` is written only after a refusal.
    int LockTransaction(ULONG recNum, TViewType type, ULONG& lockStatus, Util::TString& holder);

    // The lock and the entry stay.
    int SaveTransaction(ULONG recNum, TViewType type);
    // Unlocks, forgets and closes it. Unsaved edits are lost.
    int ReleaseTransactionLock(ULONG recNum, TViewType type);
    // Refuses one that is still write-locked.
    static int CloseTransaction(CTransaction* transaction);

    // Asks the company, never the cache.
    bool IsTransactionValid(ULONG recNum, TViewType type);
    // Another user has changed a cached transaction: reads it afresh and locks it again.
    int NotifyTxnUpdate(ULONG recNum, TViewType type);

private:
    CWarehouseTransactionUtil() = default;

    template <class Lock>
    int LockAndCache(ULONG recNum, TViewType type, const Lock& lock);

    std::map<std::pair<ULONG, TViewType>, OpenedTransaction<>> m_transactions;
};
