/*
 * Adds, finds, changes, merges and deletes list records on top of ListStore, and sends the notices
 * that go with changes made as a user would make them. The Add functions store quietly through
 * AddToList, while SaveNewInList stores the same way and then calls AnnounceNew. An edit reaches
 * SaveEntry as a changed clone, which replaces the stored entry between two readings of its place,
 * so that listeners get the old place and the new. Deleting notifies twice, before and after the
 * record goes.
 */
#include "standin/control/Lists.h"

#include "platform/host/EditListLib/Notices.h"
#include "standin/control/Host.h"
#include "standin/control/Transactions.h"

#include <stdexcept>

namespace standin {

namespace {

// Carries the const of From over to To, so that WithNewable serves const and mutable entries with
// one body.
template <class From, class To>
using CopyConst = std::conditional_t<std::is_const_v<From>, const To, To>;

struct Denial
{
    EdListTypeType list;
    std::optional<EdListView> view;
    std::optional<ListAction> action;
};

struct ListRights
{
    std::vector<Denial> denials;
};

int AddName(NameRecord record, NameType type)
{
    // Overwrites any type that the caller's record carried.
    record.type = type;
    return AddToList(std::move(record));
}

// Where an element stands in its list. All zero for one that is not in it.
struct Place
{
    std::uint8_t view = 0;
    std::uint64_t sortKey = 0;
};

Place PlaceOf(EdListTypeType list, int recNum)
{
    const EdListEntry& entry = ListStore::Of(list).At(recNum);
    // The sort key is a hash of the qualified name: it can show that a name changed, but comparing
    // two keys says nothing about which name sorts first.
    return {static_cast<std::uint8_t>(entry.Head().view), std::hash<std::string>()(entry.qualifiedName)};
}

// `restored` when the change made the element inactive or active again.
void Announce(EdListMessage message, const CAbstractEdListElement& element, Place from, Place to, bool isNew = false,
              bool restored = false)
{
    // Only the second notice carries the sort keys and the restored flag. Both point at the
    // element, which AnnounceNew and SaveEntry pass as a temporary, so a listener must not keep
    // the pointer.
    CNotify<CNotifyDataEdListElement>::NotifyAll({.message = message,
                                                  .list = element.GetList(),
                                                  .element = &element,
                                                  .isNew = isNew,
                                                  .oldView = from.view,
                                                  .newView = to.view});
    CNotify<CNotifyDataEdListElementForUI>::NotifyAll({.message = message,
                                                       .list = element.GetList(),
                                                       .isNew = isNew,
                                                       .isRestored = restored,
                                                       .oldView = from.view,
                                                       .newView = to.view,
                                                       .element = &element,
                                                       .oldSortKey = from.sortKey,
                                                       .newSortKey = to.sortKey});
}

} // namespace

int AddCustomer(NameRecord record)
{
    return AddName(std::move(record), NameType::Customer);
}

int AddVendor(NameRecord record)
{
    return AddName(std::move(record), NameType::Vendor);
}

int AddEmployee(NameRecord record)
{
    return AddName(std::move(record), NameType::Employee);
}

int AddOtherName(NameRecord record)
{
    return AddName(std::move(record), NameType::Other);
}

int AddAccount(AccountRecord record)
{
    return AddToList(std::move(record));
}

int AddItem(ItemRecord record)
{
    return AddToList(std::move(record));
}

int AddPayItem(PayItemRecord record)
{
    return AddToList(std::move(record));
}

int AddToDo(ToDoRecord record)
{
    return AddToList(std::move(record));
}

int AddVendorType(VendorTypeRecord record)
{
    return AddToList(std::move(record));
}

int AddSite(SiteRecord record)
{
    return AddToList(std::move(record));
}

int AddVehicle(VehicleRecord record)
{
    return AddToList(std::move(record));
}

void SetExportableId(EdListTypeType list, int recNum, ULONG exportableId, LONG creationStamp)
{
    ListStore::Of(list).SetExportableId(recNum, exportableId, creationStamp);
}

int FindInList(EdListTypeType list, std::string_view qualifiedName, EdListView view)
{
    return ListStore::Of(list).FindByName(qualifiedName, view);
}

namespace {

// Calls `use` with the record of a list whose records can be made new.
template <class Entry, class Use>
bool WithNewable(EdListTypeType list, Entry& entry, Use&& use)
{
    // The casts check nothing at run time, so the entry must really belong to the list given. The
    // cases must match those in BlankEntry, or a blank could be made that StoreNewEntry then
    // cannot store.
    switch (list)
    {
    case EdListTypeType::Names:
        use(static_cast<CopyConst<Entry, Stored<NameRecord>>&>(entry).record);
        return true;
    case EdListTypeType::Accounts:
        use(static_cast<CopyConst<Entry, Stored<AccountRecord>>&>(entry).record);
        return true;
    case EdListTypeType::Items:
        use(static_cast<CopyConst<Entry, Stored<ItemRecord>>&>(entry).record);
        return true;
    case EdListTypeType::VendorTypes:
        use(static_cast<CopyConst<Entry, Stored<VendorTypeRecord>>&>(entry).record);
        return true;
    default:
        return false;
    }
}

// The account of that name and type, made when the company has none.
int AccountNamed(const char* name, AccntTypeType type)
{
    // The search ignores case, so "accounts payable" is reused rather than doubled. A new account
    // is announced.
    const int found = FindInList(EdListTypeType::Accounts, name);
    return found ? found : SaveNewInList(AccountRecord{.name = name, .type = type});
}

} // namespace

std::shared_ptr<EdListEntry> BlankEntry(EdListTypeType list)
{
    switch (list)
    {
    case EdListTypeType::Names:
        return std::make_shared<Stored<NameRecord>>(NameRecord{});
    case EdListTypeType::Accounts:
        return std::make_shared<Stored<AccountRecord>>(AccountRecord{});
    case EdListTypeType::Items:
        return std::make_shared<Stored<ItemRecord>>(ItemRecord{});
    case EdListTypeType::VendorTypes:
        return std::make_shared<Stored<VendorTypeRecord>>(VendorTypeRecord{});
    default:
        return nullptr;
    }
}

int StoreNewEntry(EdListTypeType list, const EdListEntry& entry)
{
    int recNum = 0;
    WithNewable(list, entry, [&](const auto& record) {
        // The search covers the whole list, so a vendor cannot take a top-level customer's name.
        // The decayed type makes a copy to move from, which leaves the caller's entry as it was.
        if (!record.name.empty() && !FindInList(list, record.name))
            recNum = SaveNewInList(std::decay_t<decltype(record)>(record));
    });
    return recNum;
}

void PostOpeningBalance(EdListTypeType list, int recNum)
{
    constexpr const char* kMemo = "Opening balance";
    if (list == EdListTypeType::Accounts)
    {
        auto& account = InList<AccountRecord>(recNum);
        // Emptying the balance as it is read makes a second call post nothing. A balance given as
        // 0.00 is still passed on, unlike one never given.
        if (const auto balance = std::exchange(account.openingBalance, std::nullopt))
            SaveTransaction({.type = TViewType::GeneralJournal,
                             .date = account.balanceDate,
                             .account = recNum,
                             .amount = *balance,
                             .memo = kMemo});
    }
    else if (list == EdListTypeType::Names)
    {
        auto& name = InList<NameRecord>(recNum);
        const bool customer = name.type == NameType::Customer;
        // A customer's 150.00 becomes an invoice against Accounts Receivable; for every other type
        // of name it becomes a bill against Accounts Payable. The account is looked up or made
        // only when there is a balance.
        if (const auto balance = std::exchange(name.newBalance, std::nullopt))
            SaveTransaction({.type = customer ? TViewType::Invoice : TViewType::Bill,
                             .date = name.balanceDate,
                             .name = recNum,
                             .account = customer
                                            ? AccountNamed("Accounts Receivable", AccntTypeType::AccountsReceivable)
                                            : AccountNamed("Accounts Payable", AccntTypeType::AccountsPayable),
                             .amount = *balance,
                             .memo = kMemo});
    }
}

void AnnounceNew(EdListTypeType list, int recNum)
{
    const Place place = PlaceOf(list, recNum);
    // A new element has no earlier place, so its old view repeats the new one and its old sort key
    // stays 0.
    Announce(EdListMessage::Changed, *MakeElement(list, recNum, FeatureType::Read), {.view = place.view}, place, true);
}

void SaveEntry(EdListTypeType list, int recNum, std::shared_ptr<EdListEntry> entry)
{
    ListStore& store = ListStore::Of(list);
    // Place and hidden flag are read before Replace overwrites them. PlaceOf throws for a missing
    // record, so SlotOf cannot give null on the next line.
    const Place from = PlaceOf(list, recNum);
    const bool wasHidden = store.SlotOf(recNum)->hidden;
    store.Replace(recNum, std::move(entry));
    // The last argument is true when the flag changed in either direction; renaming a record that
    // stays hidden passes false.
    Announce(EdListMessage::Changed, *MakeElement(list, recNum, FeatureType::Read), from, PlaceOf(list, recNum), false,
             store.SlotOf(recNum)->hidden != wasHidden);
}

void DeleteFromList(EdListTypeType list, int recNum)
{
    ListStore& store = ListStore::Of(list);
    EdListEntry& entry = store.At(recNum);
    if (!store.InOrder(recNum).empty())
        throw std::invalid_argument("a list record with children cannot be deleted");

    // The draft keeps the element readable for the listeners after its record has gone.
    const auto element = MakeElement(list, recNum, FeatureType::Read);
    // This mark goes on the stored entry, in time for the first notice. The `deleted` flag goes on
    // the draft, because the stored entry has left the list by then.
    entry.markedForDeletion = true;
    EdListEntry& lastState = *EdListEntry::DraftOf(*element);
    Announce(EdListMessage::Changed, *element, {}, {});
    store.Remove(recNum);
    lastState.deleted = true;
    Announce(EdListMessage::Deleted, *element, {}, {});
}

bool MergeListRecords(EdListTypeType list, int from, int into)
{
    if (list != EdListTypeType::Names)
        return false;
    for (const StoredTransaction& named : TransactionsNaming(from))
        ChangeTransaction(
            named->recNum,
            [&](TransactionRecord& transaction) {
                if (transaction.name == from)
                    transaction.name = into;
                for (TransactionLine& line : transaction.lines)
                    if (line.name == from)
                        line.name = into;
            },
            named->type);

    ListStore& store = ListStore::Of(list);
    // The changes are made on clones and put in with Replace, which moves the list's generation
    // on. Balances of 30.00 in the source and 12.50 in the master end as 0.00 and 42.50. The
    // source record itself stays in the list.
    auto merged = store.At(from).Clone();
    auto target = store.At(into).Clone();
    NameRecord& source = static_cast<Stored<NameRecord>&>(*merged).record;
    NameRecord& master = static_cast<Stored<NameRecord>&>(*target).record;
    master.balance = BalAdd(master.balance, source.balance);
    source.balance = BalType::FromCents(0);
    store.Replace(from, std::move(merged));
    store.Replace(into, std::move(target));
    return true;
}

void DenyList(EdListTypeType list, std::optional<EdListView> view, std::optional<ListAction> action)
{
    The<ListRights>().denials.push_back({list, view, action});
}

bool IsListDenied(EdListTypeType list, EdListView view, ListAction action)
{
    return std::ranges::any_of(The<ListRights>().denials, [&](const Denial& denial) {
        // An empty member falls back to the value asked about, and so matches it. A denial for one
        // view does not match a question about kWholeList.
        return denial.list == list && denial.view.value_or(view) == view && denial.action.value_or(action) == action;
    });
}

std::string ElementLock(EdListTypeType list, int recNum)
{
    // Record numbers repeat from list to list, so the list is part of the name: record 12 of list
    // 3 gives "element 12 of list 3".
    return "element " + std::to_string(recNum) + " of list " + std::to_string(static_cast<int>(list));
}

} // namespace standin
