/*
 * Holds one store for each list type, with parallel tables indexed by record number, where index 0
 * stands for the top level of the list. Insert, Replace and Remove make their checks before they
 * touch the tables, then keep the child lists, the counts by view and the indexes by name and
 * exportable id in step. Each of them takes a new generation first, so even a refused change moves
 * it on. Fill and Empty are a pair: what one counts in, the other must count out from the same
 * slot values.
 */
#include "standin/control/ListStore.h"

#include "standin/control/Host.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace standin {

namespace {

// Records are found by index, so a wild number in a company file must not get to size the table.
constexpr int kHighestRecNum = 2'000'000;
// Record 5 gets 0x80000005 by default, so its number can be worked out from the id without an
// index.
constexpr ULONG kExportableIdBase = 0x80000000;
constexpr LONG kCreationStampBase = 1'700'000'000;
constexpr EdListView kFormViews = 16;

struct Lists
{
    Lists()
    {
        for (std::size_t type = 0; type < stores.size(); ++type)
            stores[type].tag.type = static_cast<EdListTypeType>(type);
        At(EdListTypeType::Accounts).tag.viewCount = kAccountsView + 1;
        At(EdListTypeType::Names).tag.viewCount = kOtherNamesView + 1;
        At(EdListTypeType::CustomStyles).tag.viewCount = kFormViews;
        At(EdListTypeType::ToDos).tag.flags = 0;
    }

    ListStore& At(EdListTypeType type) { return stores.at(static_cast<std::size_t>(type)); }

    std::array<ListStore, ListStore::kListTypes> stores;
};

// Kept outside Lists so that ClearLists doesn't restart it, and shared by the stores, so a
// generation isn't handed out twice.
std::uint64_t g_listChanges = 0;

// Folds only A to Z; other bytes pass unchanged, so accented letters still differ by case.
std::string Folded(std::string_view name)
{
    std::string key(name);
    for (char& character : key)
        if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character - 'A' + 'a');
    return key;
}

// Where two records were given one number, the index keeps the first that had it.
void Forget(std::unordered_map<ULONG, int>& index, ULONG exportableId, int recNum)
{
    const auto found = index.find(exportableId);
    if (found != index.end() && found->second == recNum)
        index.erase(found);
}

[[noreturn]] void Refuse(int recNum, const std::string& reason)
{
    throw std::invalid_argument("list record " + std::to_string(recNum) + " " + reason);
}

} // namespace

void ClearLists()
{
    The<Lists>() = Lists();
}

// Copies the name, with a closing zero, into a block that is never resized, so earlier views stay
// valid. With 10 characters left, "Hollow Oak" needs 11 and starts a new block; the rest of the
// old one is left unused. A name longer than kBlockSize gets a block of its own size.
std::string_view NameTexts::Keep(std::string_view name)
{
    const std::size_t size = name.size() + 1;
    if (size > m_left)
    {
        const std::size_t blockSize = std::max(size, kBlockSize);
        m_free = m_blocks.emplace_back(std::make_unique<char[]>(blockSize)).get();
        m_left = blockSize;
    }
    char* const kept = std::copy(name.begin(), name.end(), m_free);
    *kept = '\0';
    const std::string_view view(m_free, name.size());
    m_free += size;
    m_left -= size;
    return view;
}

std::uint64_t ListStore::NewGeneration()
{
    return ++g_listChanges;
}

ListStore& ListStore::Of(EdListTypeType type)
{
    return The<Lists>().At(type);
}

EdListEntry& ListStore::At(int recNum) const
{
    EdListEntry* entry = Find(recNum);
    if (!entry)
        Refuse(recNum, "does not exist");
    return *entry;
}

// Lists parents before their children, without recursion and without the starting record itself.
// Children go onto the stack in reverse so that the first comes off next: with 1 and 2 at the top
// and 3 under 1, the order is 1, 3, 2.
std::vector<int> ListStore::InOrder(int under) const
{
    std::vector<int> order;
    order.reserve(under ? m_children.at(under).size() : m_children.size());
    std::vector<int> pending(m_children.at(under).rbegin(), m_children.at(under).rend());
    while (!pending.empty())
    {
        const int recNum = order.emplace_back(pending.back());
        pending.pop_back();
        pending.insert(pending.end(), m_children[recNum].rbegin(), m_children[recNum].rend());
    }
    return order;
}

void ListStore::RefuseMissing(int recNum)
{
    Refuse(recNum, "does not exist");
}

void ListStore::Attach(int recNum, int parent)
{
    // The position is the record's index among its siblings, which lets Detach erase it without a
    // search.
    m_slots[recNum].position = static_cast<std::uint32_t>(m_children[parent].size());
    m_children[parent].push_back(recNum);
    m_slots[parent].hasChildren = true;
}

void ListStore::Detach(int recNum, int parent)
{
    std::vector<int>& siblings = m_children[parent];
    const std::uint32_t position = m_slots[recNum].position;
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(position));
    // The later siblings have each moved down one place, so their stored positions must follow.
    for (std::size_t later = position; later < siblings.size(); ++later)
        m_slots[siblings[later]].position = static_cast<std::uint32_t>(later);
    m_slots[parent].hasChildren = !siblings.empty();
}

int ListStore::NextRecNum() const
{
    // The tables don't shrink on removal: after storing 1 and 5 the next number is 6, and it
    // remains 6 once 5 is removed.
    return static_cast<int>(m_children.size());
}

void ListStore::Insert(int recNum, std::shared_ptr<EdListEntry> entry)
{
    m_generation = NewGeneration();
    if (recNum < 1 || recNum > kHighestRecNum)
        Refuse(recNum, "is out of range");
    if (Find(recNum))
        Refuse(recNum, "exists already");
    const int parent = entry->Head().parent;
    RequireParent(recNum, parent);

    const auto size = static_cast<std::size_t>(std::max(recNum + 1, NextRecNum()));
    m_entries.resize(size);
    m_slots.resize(size);
    m_children.resize(size);
    m_indexedAs.resize(size);
    // Must be set before Fill, which indexes an id only when it differs from this default.
    entry->exportableId = kExportableIdBase + recNum;
    entry->creationStamp = kCreationStampBase + recNum;
    entry->timeStamp = entry->creationStamp;
    m_entries[recNum] = std::move(entry);
    Fill(recNum);
    Attach(recNum, parent);
    Qualify(recNum);
}

void ListStore::Replace(int recNum, std::shared_ptr<EdListEntry> entry)
{
    m_generation = NewGeneration();
    const int oldParent = At(recNum).Head().parent;
    // Only the time stamp is set here; the exportable id and creation stamp are those that the new
    // entry brings.
    entry->timeStamp = At(recNum).timeStamp + 1;
    const int parent = entry->Head().parent;
    RequireParent(recNum, parent);
    // A record that keeps its parent keeps its place among its siblings; one that moves goes to
    // the end of the new parent's children.
    if (parent != oldParent)
    {
        Detach(recNum, oldParent);
        Attach(recNum, parent);
    }
    // Has to come before the exchange, because it needs the old entry's id and the slot's old view
    // and hidden flag.
    Empty(recNum);
    m_entries[recNum] = std::move(entry);
    Fill(recNum);
    Qualify(recNum);
    // Their qualified names begin with this one: renaming "Yard" to "Depot" turns "Yard:Bay" into
    // "Depot:Bay". Parents come first in the order, so each record builds on a name already
    // renewed.
    for (const int descendant : InOrder(recNum))
        Qualify(descendant);
}

void ListStore::Remove(int recNum)
{
    m_generation = NewGeneration();
    const int parent = At(recNum).Head().parent;
    if (!m_children[recNum].empty())
        Refuse(recNum, "has children");
    // These steps read the slot and the entry, so both are cleared last.
    Detach(recNum, parent);
    Unindex(recNum);
    Empty(recNum);
    m_entries[recNum].reset();
    m_slots[recNum] = {};
}

void ListStore::Fill(int recNum)
{
    const EdListEntry& entry = *m_entries[recNum];
    const auto head = entry.Head();
    Slot& slot = m_slots[recNum];
    // Keep takes fresh space at each call, so an unchanged name goes on using the copy it has.
    if (slot.name != head.name)
        slot.name = m_names.Keep(head.name);
    slot.parent = head.parent;
    slot.view = head.view;
    slot.hidden = head.hidden;
    slot.stored = true;
    Tally(slot, 1);
    if (entry.exportableId != kExportableIdBase + static_cast<ULONG>(recNum))
        m_byExportableId.emplace(entry.exportableId, recNum);
}

void ListStore::Empty(int recNum)
{
    Tally(m_slots[recNum], -1);
    Forget(m_byExportableId, m_entries[recNum]->exportableId, recNum);
}

// Counts the record in the whole list and in its own view. When the two are the same, the loop
// stops after the first pass, or the record would count twice.
void ListStore::Tally(const Slot& slot, int change)
{
    for (const EdListView view : {kWholeList, slot.view})
    {
        auto& [records, hidden] = m_counts[view];
        records += change;
        hidden += slot.hidden ? change : 0;
        if (view == kWholeList && slot.view == kWholeList)
            break;
    }
}

int ListStore::CountIn(EdListView view, bool withHidden) const
{
    const auto found = m_counts.find(view);
    if (found == m_counts.end())
        return 0;
    const auto [records, hidden] = found->second;
    return withHidden ? records : records - hidden;
}

// A record keeps the number that storing gave it unless it was given another, so only those given one are indexed.
int ListStore::FindByExportableId(ULONG exportableId) const
{
    if (const auto found = m_byExportableId.find(exportableId); found != m_byExportableId.end())
        return found->second;
    // Below the base this unsigned subtraction wraps round, which the comparison in the next
    // statement catches. 0x80000005 gives record 5, accepted only if that record still has this
    // id.
    const ULONG recNum = exportableId - kExportableIdBase;
    const EdListEntry* entry =
        exportableId >= kExportableIdBase && recNum <= kHighestRecNum ? Find(static_cast<int>(recNum)) : nullptr;
    return entry && entry->exportableId == exportableId ? static_cast<int>(recNum) : 0;
}

void ListStore::SetExportableId(int recNum, ULONG exportableId, LONG creationStamp)
{
    EdListEntry& entry = At(recNum);
    // Uses the old id as the key, so it must run before the entry takes the new one.
    Forget(m_byExportableId, entry.exportableId, recNum);
    entry.exportableId = exportableId;
    entry.creationStamp = creationStamp;
    if (exportableId != kExportableIdBase + static_cast<ULONG>(recNum))
        m_byExportableId.emplace(exportableId, recNum);
}

int ListStore::FindByName(std::string_view qualifiedName, EdListView view) const
{
    const auto found = m_byName.find(Folded(qualifiedName));
    if (found == m_byName.end())
        return 0;
    // Records of different views can share a name: if customer 3 is "Oak" and vendor 7 is "oak",
    // both are filed under "oak", and the view decides. Among several in the view, the lowest
    // number wins.
    for (const int recNum : found->second)
        if (m_slots[recNum].IsIn(view))
            return recNum;
    return 0;
}

void ListStore::Unindex(int recNum)
{
    std::optional<std::string>& key = m_indexedAs[recNum];
    if (!key)
        return;
    // The remembered key is used because the entry may already have its new name. It is set only
    // when the record is filed under it, so the search succeeds.
    const auto found = m_byName.find(*key);
    std::erase(found->second, recNum);
    if (found->second.empty())
        m_byName.erase(found);
    key.reset();
}

void ListStore::RequireParent(int recNum, int parent) const
{
    if (parent && !Find(parent))
        Refuse(recNum, "has an unknown parent");
    // Walks up from the proposed parent to the top. Refusing loops here is what lets this walk and
    // InOrder come to an end.
    for (; parent; parent = At(parent).Head().parent)
        if (parent == recNum)
            Refuse(recNum, "would be its own ancestor");
}

void ListStore::Qualify(int recNum)
{
    EdListEntry& entry = At(recNum);
    const auto head = entry.Head();
    const EdListEntry* parent = Find(head.parent);
    entry.qualifiedName = parent ? parent->qualifiedName + ':' + head.name : head.name;
    entry.subLevel = parent ? parent->subLevel + 1 : 0;

    // Most changes stored leave the name as it was, and so its place in the index.
    std::string key = Folded(entry.qualifiedName);
    if (m_indexedAs[recNum] == key)
        return;
    // Needs the old key, so it runs before the new one is written over it.
    Unindex(recNum);
    std::vector<int>& sameName = m_byName[*(m_indexedAs[recNum] = std::move(key))];
    // Keeps the numbers ascending, on which FindByName's choice of the lowest depends.
    sameName.insert(std::ranges::upper_bound(sameName, recNum), recNum);
}

} // namespace standin
