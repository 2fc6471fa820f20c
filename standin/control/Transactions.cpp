/*
 * Keeps the company's transactions in one TransactionStore, as shared pointers to const records
 * keyed by number and type, with indexes by type and by name. A change never edits a stored
 * record: it copies it, and Store puts the copy in through Put, which keeps the indexes in step,
 * as Drop does on the way out. Saving, changing and deleting also move the account balances and
 * send notices, while AddTransaction and links only store and call the watchers. Links are kept by
 * number at both ends and adjust the open balances there.
 */
#include "standin/control/Transactions.h"

#include "platform/host/TxnModelLib/TransTag.h"
#include "standin/control/Clock.h"
#include "standin/control/Host.h"
#include "standin/control/Notices.h"
#include "standin/host/TxnModelLib/TransactionStore.h"

#include <algorithm>
#include <stdexcept>

namespace standin {

namespace {

using Kind = TransChangedNotifyMsg;

// Lives outside the store so that ClearTransactions can't set it back: a caller that kept an
// earlier value would otherwise take a refilled store for an unchanged one.
std::uint64_t g_generation = 0;

constexpr std::size_t kLongestNumber = 20;

// The counter goes up before the watchers run, so a watcher that asks for the generation gets the
// new one.
void Changed(const TransactionRecord& record)
{
    ++g_generation;
    for (const auto& watch : The<TransactionStore>().watchers)
        watch(record);
}

TransactionKey KeyOf(const TransactionRecord& record)
{
    return {record.recNum, record.type};
}

// The two ways into the company's records, each of which keeps the index by type.

void IndexNames(TransactionStore& store, const TransactionRecord& record, bool add)
{
    const auto index = [&](int name) {
        if (name == 0)
            return;
        // Removal goes through find, because operator[] would leave an empty entry for a name that
        // was never indexed.
        if (add)
            store.byName[name].insert(KeyOf(record));
        else if (const auto found = store.byName.find(name); found != store.byName.end())
            found->second.erase(KeyOf(record));
    };
    index(record.name);
    for (const TransactionLine& line : record.lines)
        index(line.name);
}

const StoredTransaction& Put(TransactionStore& store, StoredTransaction record)
{
    // The old version may name others than the new one. If it named 5 and the new one names 8,
    // name 5 would still lead to this record unless its entry went first.
    if (const auto old = store.records.find(KeyOf(*record)); old != store.records.end())
        IndexNames(store, *old->second, false);
    IndexNames(store, *record, true);
    TransactionsByType& ofType = store.byType[record->type];
    ofType.records[record->recNum] = record;
    // The listed pointers are raw and may point at the version just replaced, so the list must be
    // rebuilt before its next use.
    ofType.listedIsCurrent = false;
    return store.records[KeyOf(*record)] = std::move(record);
}

void Drop(TransactionStore& store, const TransactionKey& key)
{
    if (const auto old = store.records.find(key); old != store.records.end())
        IndexNames(store, *old->second, false);
    store.records.erase(key);
    TransactionsByType& ofType = store.byType[key.second];
    ofType.records.erase(key.first);
    ofType.listedIsCurrent = false;
}

StoredTransaction Existing(ULONG recNum, TViewType type = TViewType::None)
{
    if (auto record = FindTransaction(recNum, type))
        return record;
    throw std::out_of_range("there is no transaction " + std::to_string(recNum));
}

// Gives a number that is still 0 the next free one.
void Number(ULONG& number, ULONG& last)
{
    if (!number)
        number = last + 1;
    // With last at 7, a number of 0 becomes 8. A given 20 raises last to 20, so the next is 21; a
    // given 3 leaves last alone.
    last = std::max(last, number);
}

// Fills in the caller's record as well as storing a copy, so the caller can read the new numbers
// from it afterwards.
StoredTransaction Store(TransactionRecord& record)
{
    auto& store = The<TransactionStore>();
    Number(record.recNum, store.lastRecNum);
    record.number.resize(std::min(record.number.size(), kLongestNumber));
    // The ids that lines bring are counted before any is handed out. With the last at 10, a header
    // without an id and a line with 11, the header would otherwise take 11 too; this way it gets
    // 12.
    for (const auto& line : record.lines)
        store.lastTargetId = std::max(store.lastTargetId, line.id);
    const auto enter = [&](ULONG& targetId) {
        Number(targetId, store.lastTargetId);
        store.targetOwners[targetId] = KeyOf(record);
    };
    enter(record.targetId);
    for (auto& line : record.lines)
        enter(line.id);
    if (!record.created)
        record.created = static_cast<ULONG>(Now());
    if (!record.modified)
        record.modified = record.created;
    StoredTransaction stored = Put(store, std::make_shared<const TransactionRecord>(record));
    Changed(record);
    return stored;
}

// Takes an amount off the open balance; a negative one, from Unlink, puts it back. It goes through
// Store alone, so account balances aren't posted again.
void Apply(ULONG recNum, BalType amount)
{
    if (amount == BalType())
        return;
    TransactionRecord record = *Existing(recNum);
    record.openBalance = BalSubtract(record.OpenBalance(), amount);
    record.paid = *record.openBalance == BalType();
    Store(record);
}

// Gives the transactions at the other ends.
std::vector<TransactionKey> Unlink(ULONG recNum)
{
    auto& links = The<TransactionStore>().links;
    std::vector<TransactionKey> others;
    // The list is moved out first, so the loop walks its own copy while links is changed inside
    // it.
    for (const TxnLink& link : std::exchange(links[recNum], {}))
    {
        // Both halves of a link share one link number, so other links between the same two
        // transactions stay.
        std::erase_if(links[link.linkedRecNum], [&](const TxnLink& back) { return back.recNum == link.recNum; });
        if (const auto other = FindTransaction(link.linkedRecNum))
        {
            Apply(other->recNum, BalNegate(link.amount));
            others.push_back(KeyOf(*other));
        }
    }
    return others;
}

} // namespace

// The old version leaves the balances and the store before the new one enters. Drop is needed
// because an edit may change the number or type, and the old key would then stay behind. Without
// an old version, nothing is reversed and Store settles the modified time.
StoredTransaction PostTransaction(TransactionRecord& record, const StoredTransaction& old)
{
    if (old)
    {
        PostToBalances(*old, -1);
        Drop(The<TransactionStore>(), KeyOf(*old));
        Changed(*old);
        record.modified = static_cast<ULONG>(Now());
    }
    PostToBalances(record, 1);
    StoredTransaction stored = Store(record);
    AnnouncePostedAccounts({old.get(), stored.get()});
    return stored;
}

void Announce(Kind kind, const TransactionRecord& record)
{
    // The tag gets a copy of its own, so a receiver that writes through it can't alter the stored
    // record. The tag ends with this call.
    TransTag trans(std::make_shared<TransactionRecord>(record));
    Send(CNotifyDataTransChanged{kind, &trans, record.recNum, record.type});
}

ULONG AddTransaction(TransactionRecord record)
{
    if (FindTransaction(record.recNum, record.type))
        throw std::invalid_argument("there is already a transaction " + std::to_string(record.recNum));
    return Store(record)->recNum;
}

ULONG SaveTransaction(TransactionRecord record)
{
    const auto old = FindTransaction(record.recNum, record.type);
    PostTransaction(record, old);
    Announce(old ? Kind::Modified : Kind::Added, record);
    return record.recNum;
}

void ChangeTransaction(ULONG recNum, const std::function<void(TransactionRecord&)>& edit, TViewType type)
{
    // Holding the old version keeps it alive after PostTransaction drops it. The edit works on a
    // copy, so one that throws leaves the store as it was.
    const auto old = Existing(recNum, type);
    TransactionRecord record = *old;
    edit(record);
    PostTransaction(record, old);
    Announce(Kind::Modified, record);
}

void DeleteTransaction(ULONG recNum, TViewType type)
{
    const auto record = Existing(recNum, type);
    // Sent while the record can still be found. The later notices carry no tag: the other ends
    // come after their balances are restored, and DeleteCompleted comes last.
    Announce(Kind::AboutToDelete, *record);
    PostToBalances(*record, -1);
    Drop(The<TransactionStore>(), KeyOf(*record));
    The<TransactionStore>().deleted.emplace(record->recNum, record->type);
    Changed(*record);
    AnnouncePostedAccounts({record.get()});
    for (const TransactionKey& other : Unlink(recNum))
        Send(CNotifyDataTransChanged{Kind::ModifiedIndirectly, nullptr, other.first, other.second});
    Send(CNotifyDataTransChanged{Kind::DeleteCompleted, nullptr, recNum, record->type});
}

void AnnounceTransaction(Kind kind, ULONG recNum, TViewType type)
{
    Announce(kind, *Existing(recNum, type));
}

void ClearTransactions()
{
    ++g_generation;
    // This also empties the watchers, links, deletions and last numbers, and no watcher is called.
    The<TransactionStore>() = {};
}

std::uint64_t TransactionsGeneration()
{
    return g_generation;
}

std::span<const TransactionRecord* const> TransactionsOfType(TViewType type)
{
    auto& store = The<TransactionStore>();
    const auto found = store.byType.find(type);
    if (found == store.byType.end())
        return {};
    TransactionsByType& ofType = found->second;
    // Rebuilt only on the first call after a change, so a run of stores costs one rebuild. The
    // pointers hold only until their records are replaced or dropped.
    if (!ofType.listedIsCurrent)
    {
        ofType.listed.clear();
        for (const auto& [recNum, record] : ofType.records)
            ofType.listed.push_back(record.get());
        ofType.listedIsCurrent = true;
    }
    return ofType.listed;
}

std::vector<StoredTransaction> TransactionsNaming(int name)
{
    std::vector<StoredTransaction> naming;
    const auto& store = The<TransactionStore>();
    if (const auto found = store.byName.find(name); found != store.byName.end())
        for (const TransactionKey& key : found->second)
            naming.push_back(store.records.at(key));
    return naming;
}

const std::map<ULONG, StoredTransaction>& AllTransactionsOfType(TViewType type)
{
    static const std::map<ULONG, StoredTransaction> none;
    const auto& byType = The<TransactionStore>().byType;
    const auto found = byType.find(type);
    return found == byType.end() ? none : found->second.records;
}

std::vector<StoredTransaction> AllTransactionsOfTypes(std::span<const TViewType> types)
{
    // Each type's records are already in record-number order, so merging them in keeps the company's order, in linear
    // time and with the keys read from the index: a sort that read them from the records would reach into every record
    // again and again, and cost more per record as the company outgrows the cache.
    std::vector<std::pair<TransactionKey, StoredTransaction>> keyed;
    for (const TViewType type : types)
    {
        // Marks where the sorted part ends and this type's records begin. Numbers 1 and 4 of one
        // type merged with 2 and 4 of another give 1, 2, 4, 4, with the two 4s in type order. A
        // type given twice yields its records twice.
        const auto merged = static_cast<std::ptrdiff_t>(keyed.size());
        for (const auto& [recNum, record] : AllTransactionsOfType(type))
            keyed.emplace_back(TransactionKey(recNum, type), record);
        std::ranges::inplace_merge(keyed, keyed.begin() + merged, {},
                                   &std::pair<TransactionKey, StoredTransaction>::first);
    }
    std::vector<StoredTransaction> chosen;
    chosen.reserve(keyed.size());
    for (auto& [key, record] : keyed)
        chosen.push_back(std::move(record));
    return chosen;
}

StoredTransaction FindTransaction(ULONG recNum, TViewType type)
{
    const auto& records = AllTransactions();
    // Without a type, this lands on the first key from the number onwards. With records 3 and 7,
    // asking for 5 lands on 7, so the number is compared below.
    const auto found = type == TViewType::None ? records.lower_bound({recNum, type}) : records.find({recNum, type});
    return found != records.end() && found->first.first == recNum ? found->second : nullptr;
}

bool WasDeleted(ULONG recNum, TViewType type)
{
    const auto [first, last] = The<TransactionStore>().deleted.equal_range(recNum);
    return std::any_of(first, last, [&](const auto& entry) { return type == TViewType::None || entry.second == type; });
}

const std::map<TransactionKey, StoredTransaction>& AllTransactions()
{
    return The<TransactionStore>().records;
}

ULONG LinkTransactions(ULONG first, ULONG second, TxnLinkType type, BalType amount)
{
    auto& store = The<TransactionStore>();
    const ULONG link = ++store.lastLinkRecNum;
    // Each end gets its own entry, with the same link number and the other end's number, which is
    // how Unlink finds the matching half.
    for (const auto& [own, other] : {std::pair(first, second), std::pair(second, first)})
    {
        Apply(own, amount);
        store.links[own].push_back({type, link, other, amount});
    }
    return link;
}

const std::vector<TxnLink>& LinksOf(ULONG recNum)
{
    static const std::vector<TxnLink> none;
    const auto& links = The<TransactionStore>().links;
    const auto found = links.find(recNum);
    return found == links.end() ? none : found->second;
}

void DropLockOnSave(bool drop)
{
    The<TransactionStore>().saveDropsLock = drop;
}

std::string TransactionLock(ULONG recNum, TViewType type)
{
    // The type is part of the name because two types can share a number.
    return "transaction " + std::to_string(recNum) + " of type " + std::to_string(static_cast<int>(type));
}

} // namespace standin
