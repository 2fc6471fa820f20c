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
    // Lets the transaction post and takes it out of approvals, then saves it as SaveTransaction does.
    int MarkTransactionAsFinal(CTransaction& transaction, ULONG recNum, TViewType type);
    // Unlocks, forgets and closes it. Unsaved edits are lost.
    int ReleaseTransactionLock(ULONG recNum, TViewType type);
    // Refuses one that is still write-locked.
    static int CloseTransaction(CTransaction* transaction);

    // Asks the company, never the cache.
    bool IsTransactionValid(ULONG recNum, TViewType type);
    // Another user has changed a cached transaction: reads it afresh and locks it again.
    int NotifyTxnUpdate(ULONG recNum, TViewType type);

    // The warehouse's edits of a sales or purchase order, one line at a time. None of them saves the order unless it
    // says so, and all but the serial numbers leave it locked and cached, whatever they answer.

    // 0 once the line is found, also when the site or the bin is refused; 1 when the transaction is not locked and
    // cached, or has no such line. A purchase order whose own site differs is moved there and saved first: -1 when its
    // lock cannot be taken back after that save.
    int UpdateOrderTransaction(ULONG recNum, ULONG lineId, TViewType type, ULONG siteRecNum, ULONG binRecNum);
    // Takes the lock when needed. 0 once the line is found, also when the bin is refused; else 1.
    int UpdateBin(ULONG recNum, ULONG lineId, TViewType type, ULONG binRecNum);
    // The site of the whole transaction, by its qualified name; a purchase order stops going to a name. Saves only
    // with `save`. 0 done, the host's code below 0 when it refuses the site, 1 for any other failure.
    int UpdateLineSites(ULONG recNum, TViewType type, Util::TString siteName, bool save);
    // Adds the numbers after those that the line has. 0 kept for a later save; 2 the line refuses them; 1 any other
    // failure. Other callers rely on this: after 1 or 2 the transaction is released, with whatever edits it had.
    int UpdateSalesOrderSerialNumbers(ULONG recNum, ULONG lineId, TViewType type, Util::TString numbers);
    // Adds the text on a line of its own after the notes. 0 done, else 1.
    int UpdateSalesOrderTransactionNotes(ULONG recNum, TViewType type, Util::TString note);
    // Checks the serial and lot numbers of a cached transaction's stocked lines, and locks nothing. 1 when a line
    // fails, with "!<line id>~<message>-<message>" for each such line in `findings`; 0 otherwise, with no findings.
    int ValidateTransaction(ULONG recNum, TViewType type, Util::TString& findings);

private:
    CWarehouseTransactionUtil() = default;

    // The cached transaction, locked again when it has lost its lock; null when it is missing or the lock refused.
    CTransaction* CachedAndLocked(ULONG recNum, TViewType type);
    int AddSerialNumbers(ULONG recNum, ULONG lineId, TViewType type, const Util::TString& numbers);

    template <class Lock>
    int LockAndCache(ULONG recNum, TViewType type, const Lock& lock);

    std::map<std::pair<ULONG, TViewType>, OpenedTransaction<>> m_transactions;
};
