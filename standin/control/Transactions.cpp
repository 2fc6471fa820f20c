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

std::uint64_t g_generation = 0;

constexpr std::size_t kLongestNumber = 20;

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
    last = std::max(last, number);
}

StoredTransaction Store(TransactionRecord& record)
{
    auto& store = The<TransactionStore>();
    Number(record.recNum, store.lastRecNum);
    record.number.resize(std::min(record.number.size(), kLongestNumber));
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
    auto& stored = store.records[KeyOf(record)] = std::make_shared<const TransactionRecord>(record);
    Changed(record);
    return stored;
}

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
    for (const TxnLink& link : std::exchange(links[recNum], {}))
    {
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

StoredTransaction PostTransaction(TransactionRecord& record, const StoredTransaction& old)
{
    if (old)
    {
        PostToBalances(*old, -1);
        The<TransactionStore>().records.erase(KeyOf(*old));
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
    const auto old = Existing(recNum, type);
    TransactionRecord record = *old;
    edit(record);
    PostTransaction(record, old);
    Announce(Kind::Modified, record);
}

void DeleteTransaction(ULONG recNum, TViewType type)
{
    const auto record = Existing(recNum, type);
    Announce(Kind::AboutToDelete, *record);
    PostToBalances(*record, -1);
    The<TransactionStore>().records.erase(KeyOf(*record));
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
    The<TransactionStore>() = {};
}

std::uint64_t TransactionsGeneration()
{
    return g_generation;
}

std::span<const TransactionRecord* const> TransactionsOfType(TViewType type)
{
    auto& store = The<TransactionStore>();
    if (store.byTypeGeneration != g_generation)
    {
        for (auto& [_, records] : store.byType)
            records.clear();
        for (const auto& [key, record] : store.records)
            store.byType[key.second].push_back(record.get());
        store.byTypeGeneration = g_generation;
    }
    const auto found = store.byType.find(type);
    if (found == store.byType.end())
        return {};
    return found->second;
}

StoredTransaction FindTransaction(ULONG recNum, TViewType type)
{
    const auto& records = AllTransactions();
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
    return "transaction " + std::to_string(recNum) + " of type " + std::to_string(static_cast<int>(type));
}

} // namespace standin
