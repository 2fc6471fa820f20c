#include "standin/control/Lists.h"

#include "platform/host/EditListLib/Notices.h"
#include "standin/control/Host.h"
#include "standin/control/Transactions.h"

#include <stdexcept>

namespace standin {

namespace {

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
    return {static_cast<std::uint8_t>(entry.Head().view), std::hash<std::string>()(entry.qualifiedName)};
}

void Announce(EdListMessage message, const CAbstractEdListElement& element, Place from, Place to, bool isNew = false)
{
    CNotify<CNotifyDataEdListElement>::NotifyAll({.message = message,
                                                  .list = element.GetList(),
                                                  .element = &element,
                                                  .isNew = isNew,
                                                  .oldView = from.view,
                                                  .newView = to.view});
    CNotify<CNotifyDataEdListElementForUI>::NotifyAll({.message = message,
                                                       .list = element.GetList(),
                                                       .isNew = isNew,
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
    EdListEntry& entry = ListStore::Of(list).At(recNum);
    entry.exportableId = exportableId;
    entry.creationStamp = creationStamp;
}

int FindInList(EdListTypeType list, std::string_view qualifiedName, EdListView view)
{
    const ListStore& store = ListStore::Of(list);
    const std::string wanted(qualifiedName);
    for (int recNum = 1; recNum < store.NextRecNum(); ++recNum)
    {
        const EdListEntry* entry = store.Find(recNum);
        if (entry && entry->IsIn(view) &&
            Util::CompareStrings(entry->qualifiedName.c_str(), wanted.c_str(), Util::CaseInsensitive) == 0)
            return recNum;
    }
    return 0;
}

void AnnounceNew(EdListTypeType list, int recNum)
{
    const Place place = PlaceOf(list, recNum);
    Announce(EdListMessage::Changed, *MakeElement(list, recNum, FeatureType::Read), {.view = place.view}, place, true);
}

void SaveEntry(EdListTypeType list, int recNum, std::shared_ptr<EdListEntry> entry)
{
    const Place from = PlaceOf(list, recNum);
    ListStore::Of(list).Replace(recNum, std::move(entry));
    Announce(EdListMessage::Changed, *MakeElement(list, recNum, FeatureType::Read), from, PlaceOf(list, recNum));
}

void DeleteFromList(EdListTypeType list, int recNum)
{
    ListStore& store = ListStore::Of(list);
    EdListEntry& entry = store.At(recNum);
    if (!store.InOrder(recNum).empty())
        throw std::invalid_argument("a list record with children cannot be deleted");

    // The draft keeps the element readable for the listeners after its record has gone.
    const auto element = MakeElement(list, recNum, FeatureType::Read);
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
    std::vector<TransactionKey> named;
    for (const auto& [key, transaction] : AllTransactions())
        if (transaction->name == from ||
            std::ranges::any_of(transaction->lines, [&](const TransactionLine& line) { return line.name == from; }))
            named.push_back(key);
    for (const auto& [recNum, type] : named)
        ChangeTransaction(
            recNum,
            [&](TransactionRecord& transaction) {
                if (transaction.name == from)
                    transaction.name = into;
                for (TransactionLine& line : transaction.lines)
                    if (line.name == from)
                        line.name = into;
            },
            type);

    ListStore& store = ListStore::Of(list);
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
        return denial.list == list && denial.view.value_or(view) == view && denial.action.value_or(action) == action;
    });
}

std::string ElementLock(EdListTypeType list, int recNum)
{
    return "element " + std::to_string(recNum) + " of list " + std::to_string(static_cast<int>(list));
}

} // namespace standin
