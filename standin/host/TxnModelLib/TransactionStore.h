#pragma once

// What the stand-in's transaction libraries share beyond standin/control/Transactions.h.

#include "platform/host/TxnModelLib/TransTag.h"
#include "standin/control/Transactions.h"

#include <functional>
#include <set>
#include <span>
#include <unordered_map>

class CTransaction;

namespace standin {

// The records of one type, as a database's index on the type keeps them.
struct TransactionsByType
{
    std::map<ULONG, StoredTransaction> records;
    // The same as one list, for TransactionsOfType; made again at the first read after a record of the type changed.
    std::vector<const TransactionRecord*> listed;
    bool listedIsCurrent = false;
};

// Only Transactions.cpp writes `records` and the indexes beside it, and always all of them.
struct TransactionStore
{
    std::map<TransactionKey, StoredTransaction> records;
    std::unordered_map<TViewType, TransactionsByType> byType;
    // The records that name a list name, in their heads or their lines, by that name.
    std::unordered_map<int, std::set<TransactionKey>> byName;
    // A hint: the transaction may since have lost the target, or be gone.
    std::unordered_map<ULONG, TransactionKey> targetOwners;
    std::unordered_map<ULONG, std::vector<TxnLink>> links;
    // The record numbers of the transactions deleted since the company opened, with their types.
    std::unordered_multimap<ULONG, TViewType> deleted;
    std::optional<TViewBitset> permitted = TViewBitset();
    ULONG lastRecNum = 0;
    ULONG lastTargetId = 0;
    ULONG lastLinkRecNum = 0;
    bool saveDropsLock = false;
    // Told of each record stored or removed, right after the generation has changed for it; clearing the company
    // forgets them, and tells nobody.
    std::vector<std::function<void(const TransactionRecord&)>> watchers;
};

// Whether such a transaction was deleted and nothing has taken its place. TViewType::None stands for any type.
bool WasDeleted(ULONG recNum, TViewType type);

// Changes each time a record is stored or removed, so that a reader that walks the records may keep its place.
std::uint64_t TransactionsGeneration();

// The records of one type in record-number order, as a database's index on the type would give them, so that a query
// over a few types reads only those. The records stay valid, and the list stays true, until the generation changes.
std::span<const TransactionRecord* const> TransactionsOfType(TViewType type);

// Stores a copy in place of `old`, which may be null, and posts the difference. Fills in the record's new numbers.
StoredTransaction PostTransaction(TransactionRecord& record, const StoredTransaction& old);
void Announce(TransChangedNotifyMsg kind, const TransactionRecord& record);

// Opens a transaction as a form of the host does, outside the door of standin/control/Calls.h. Null when there is none.
CTransaction* OpenTransactionForForm(ULONG recNum, TViewType type);
// The open transaction whose handle that is.
CTransaction* TransactionOfHandle(TEditHandle handle);

// Adds the record's amounts to the balances of its accounts and names, or with `sign` -1 takes them out again.
void PostToBalances(const TransactionRecord& record, int sign);
// Tells the lists' listeners of each account whose balance the records have changed, as the host does once a
// transaction has been saved or deleted.
void AnnouncePostedAccounts(std::initializer_list<const TransactionRecord*> records);

// A null date leaves its end open, and lies only in a range that is open at both ends.
inline bool IsWithin(DateType32 date, DateType32 from, DateType32 to)
{
    if (date.IsZero())
        return from.IsZero() && to.IsZero();
    return (from.IsZero() || from <= date) && (to.IsZero() || date <= to);
}

} // namespace standin
