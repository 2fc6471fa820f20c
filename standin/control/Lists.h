#pragma once

// The company's lists, for tests and the runner.
//
//     const int ada = AddCustomer({.name = "Ada", .phone = "555-0100"});
//     AddCustomer({.name = "Roof", .parent = ada});
//     EditInList<NameRecord>(ada, [](NameRecord& name) { name.hidden = true; });

#include "platform/host/AppServicesLib/ListRights.h"
#include "standin/control/ListRecords.h"
#include "standin/control/ListStore.h"

#include <optional>

namespace standin {

// Setting up. Nobody is notified, and each gives the record's number.

template <class Record>
int AddToList(Record record)
{
    ListStore& list = ListStore::Of(Record::kList);
    const int recNum = record.recNum = record.recNum ? record.recNum : list.NextRecNum();
    list.Insert(recNum, std::make_shared<Stored<Record>>(std::move(record)));
    return recNum;
}

int AddCustomer(NameRecord record);
int AddVendor(NameRecord record);
int AddEmployee(NameRecord record);
int AddOtherName(NameRecord record);
int AddAccount(AccountRecord record);
int AddItem(ItemRecord record);
int AddPayItem(PayItemRecord record);
int AddToDo(ToDoRecord record);
int AddVendorType(VendorTypeRecord record);
int AddSite(SiteRecord record);
int AddVehicle(VehicleRecord record);

// Gives a record the numbers by which programs outside the host know it.
void SetExportableId(EdListTypeType list, int recNum, ULONG exportableId, LONG creationStamp);

// Looking.

// Throws when there is no such record. Its name, parent, kind and hidden flag may be changed only by EditInList.
template <class Record>
Record& InList(int recNum)
{
    return static_cast<Stored<Record>&>(ListStore::Of(Record::kList).At(recNum)).record;
}

// Null when there is no such record.
template <class Record>
const Record* FoundInList(int recNum)
{
    const EdListEntry* entry = ListStore::Of(Record::kList).Find(recNum);
    return entry ? &static_cast<const Stored<Record>*>(entry)->record : nullptr;
}

// In list order.
template <class Record>
std::vector<const Record*> AllInList()
{
    std::vector<const Record*> records;
    for (const int recNum : ListStore::Of(Record::kList).InOrder())
        records.push_back(&InList<Record>(recNum));
    return records;
}

// The number of the record with that qualified name, whatever its case; 0 when there is none.
int FindInList(EdListTypeType list, std::string_view qualifiedName, EdListView view = kWholeList);

// What a user does in the host's own forms. Each sends the list-element notices.

template <class Record>
int SaveNewInList(Record record)
{
    const int recNum = AddToList(std::move(record));
    AnnounceNew(Record::kList, recNum);
    return recNum;
}

template <class Record, class Change>
void EditInList(int recNum, Change change)
{
    auto entry = ListStore::Of(Record::kList).At(recNum).Clone();
    change(static_cast<Stored<Record>&>(*entry).record);
    SaveEntry(Record::kList, recNum, std::move(entry));
}

void DeleteFromList(EdListTypeType list, int recNum);

// Merging names. CName::CanMerge refuses with this code, whose text the host then gives.
inline constexpr HRESULT kMergeRefused = static_cast<HRESULT>(0x80040A01);
inline constexpr const char* kMergeRefusedText = "These names cannot be merged.";

// Moves every reference to a name, in transactions' heads and lines, to another, which takes on its balance. Nobody
// is notified. False for a list other than the names.
bool MergeListRecords(EdListTypeType list, int from, int into);

// Rights and locks.

// The current user loses the right. What is not given stands for every view, or every action.
void DenyList(EdListTypeType list, std::optional<EdListView> view = {}, std::optional<ListAction> action = {});
bool IsListDenied(EdListTypeType list, EdListView view, ListAction action);
// The name of an element's write lock, for standin/control/Locks.h.
std::string ElementLock(EdListTypeType list, int recNum);
// The name of the lock on a change of an item's cost.
std::string UnitCostLock(int item);

} // namespace standin
