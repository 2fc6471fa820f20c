#pragma once

// How the stand-in keeps list records of any kind. Tests use standin/control/Lists.h.

#include "platform/host/EditListLib/Element.h"
#include "platform/host/EditListLib/QuickAdd.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// Whether a record of that view shows in the view asked for: the whole list shows every record.
constexpr bool InView(EdListView asked, EdListView view)
{
    return asked == kWholeList || asked == view;
}

// A record with what the host keeps about it.
class EdListEntry
{
public:
    // The fields that all records have.
    struct Heading
    {
        const std::string& name;
        int parent;
        bool hidden;
        EdListView view;
    };

    virtual ~EdListEntry() = default;
    virtual Heading Head() const = 0;
    virtual std::shared_ptr<EdListEntry> Clone() const = 0;

    bool IsIn(EdListView view) const { return InView(view, Head().view); }

    // What the element shows: its draft, else its list's entry, else null.
    static const EdListEntry* Of(const CAbstractEdListElement& element);
    // The element's own draft, made now if need be. Null when the element is not valid.
    static EdListEntry* DraftOf(CAbstractEdListElement& element);

    std::string qualifiedName;
    int subLevel = 0;
    ULONG exportableId = 0;
    LONG creationStamp = 0;
    LONG timeStamp = 0; // the creation stamp, then one more with every change stored
    bool markedForDeletion = false;
    EdListElementHeader header;
    bool deleted = false;
};

namespace standin {

template <class Record>
struct Stored final : EdListEntry
{
    explicit Stored(Record record) : record(std::move(record)) {}

    Heading Head() const override
    {
        if constexpr (requires { record.View(); })
            return {record.name, record.parent, record.hidden, record.View()};
        else
            return {record.name, record.parent, record.hidden, kWholeList};
    }

    std::shared_ptr<EdListEntry> Clone() const override { return std::make_shared<Stored>(*this); }

    Record record;
};

// The names of one list's records, each terminated, in blocks that never move, so that a name stays where it was put
// until the list is emptied, and names stored one after another lie one after another.
class NameTexts
{
public:
    std::string_view Keep(std::string_view name);

private:
    static constexpr std::size_t kBlockSize = 64 * 1024;

    std::vector<std::unique_ptr<char[]>> m_blocks;
    char* m_free = nullptr;
    std::size_t m_left = 0;
};

// One list. A change that would break it (a number taken twice, a missing or circular parent) throws.
//
// The heading of each stored record (its name, parent, view and whether it is hidden) is kept again in a slot by record
// number, which Insert and Replace fill in: a walk, a count or a reader of names touches the slots and the names, never
// the records. That is why a stored record's heading changes only through Replace.
class ListStore
{
public:
    static constexpr short kListTypes = 32;

    // Everything a walk reads of a record, in one place, so that walking a long list reads one array and its names.
    struct Slot
    {
        std::string_view name = ""; // terminated
        int parent = 0;
        std::uint32_t position = 0; // among its parent's children
        EdListView view = kWholeList;
        bool hidden = false;
        bool stored = false;
        bool hasChildren = false;

        bool IsIn(EdListView in) const { return InView(in, view); }
    };

    static ListStore& Of(EdListTypeType type);

    // Null when there is no such record.
    const Slot* SlotOf(int recNum) const
    {
        return static_cast<std::size_t>(recNum) < m_slots.size() && m_slots[recNum].stored ? &m_slots[recNum] : nullptr;
    }
    // How many records are in the view, hidden ones only `withHidden`; kWholeList counts them all. From the counts
    // that storing keeps, whatever the size of the list.
    int CountIn(EdListView view, bool withHidden) const;

    EdListEntry* Find(int recNum) const
    {
        return static_cast<std::size_t>(recNum) < m_entries.size() ? m_entries[recNum].get() : nullptr;
    }

    // As Find, but throws when there is no such record.
    EdListEntry& At(int recNum) const;
    // The record numbers, each before its children, and siblings as they were entered.
    std::vector<int> InOrder(int under = 0) const;
    // The same order a step at a time, without making it whole: the first record, and the one after a record that
    // is stored (0 past the end). A place is a parent and a position among its children; NextFrom gives the first
    // record in order from that place on, so that a walk whose record has gone on can go on from where it stood.
    int FirstInOrder() const { return NextFrom({0, 0}); }
    struct Place
    {
        int parent;
        std::size_t position;
    };
    // These three are walked once a record, and so are defined here.
    Place PlaceOf(int recNum) const
    {
        const Slot* slot = SlotOf(recNum);
        if (!slot)
            RefuseMissing(recNum);
        return {slot->parent, slot->position};
    }
    int NextInOrder(int recNum) const
    {
        const Slot* slot = SlotOf(recNum);
        if (!slot)
            RefuseMissing(recNum);
        if (slot->hasChildren)
            return m_children[recNum].front();
        return NextFrom({slot->parent, std::size_t{slot->position} + 1});
    }
    int NextFrom(Place place) const
    {
        for (;;)
        {
            if (static_cast<std::size_t>(place.parent) >= m_children.size())
                return 0;
            const std::vector<int>& siblings = m_children[place.parent];
            if (place.position < siblings.size())
                return siblings[place.position];
            if (place.parent == 0 || !SlotOf(place.parent))
                return 0;
            const Place up = PlaceOf(place.parent);
            place = {up.parent, up.position + 1};
        }
    }
    int NextRecNum() const;
    // Changes with every record put in, replaced or removed, and is never the same for two lists or two states of one
    // (emptying the lists included), so that an index of a list knows when to be made again.
    std::uint64_t Generation() const { return m_generation; }
    // The records at the top level, as they were entered; NthAtTopLevel counts from 0 and gives 0 beyond the last.
    int CountAtTopLevel() const { return static_cast<int>(m_children[0].size()); }
    int NthAtTopLevel(int n) const { return n >= 0 && n < CountAtTopLevel() ? m_children[0][n] : 0; }

    void Insert(int recNum, std::shared_ptr<EdListEntry> entry);
    void Replace(int recNum, std::shared_ptr<EdListEntry> entry);
    void Remove(int recNum);

    // The lowest record number in the view with that qualified name, as the host compares names (ASCII letters
    // without regard to case); 0 when there is none. Found by index, whatever the size of the list.
    int FindByName(std::string_view qualifiedName, EdListView view) const;
    // The record that programs outside the host know by that number; 0 when there is none. By index.
    int FindByExportableId(ULONG exportableId) const;
    void SetExportableId(int recNum, ULONG exportableId, LONG creationStamp);

    EdListTag tag;

private:
    [[noreturn]] static void RefuseMissing(int recNum);
    static std::uint64_t NewGeneration();
    void RequireParent(int recNum, int parent) const;
    void Qualify(int recNum);
    void Unindex(int recNum);
    void Attach(int recNum, int parent);
    void Detach(int recNum, int parent);
    void Fill(int recNum);
    void Empty(int recNum);
    void Tally(const Slot& slot, int change);

    std::vector<std::shared_ptr<EdListEntry>> m_entries; // by record number
    std::vector<Slot> m_slots;                           // by record number
    NameTexts m_names;
    // The records, and the hidden ones among them, in the whole list and by view.
    std::map<EdListView, std::array<int, 2>> m_counts;
    std::unordered_map<ULONG, int> m_byExportableId;
    // The records by case-folded qualified name, each set in ascending order; names differ rarely only by case.
    std::unordered_map<std::string, std::vector<int>> m_byName;
    std::vector<std::optional<std::string>> m_indexedAs; // by record number: its key in m_byName
    std::vector<std::vector<int>> m_children{1};         // by record number; 0 is the top level
    std::uint64_t m_generation = NewGeneration();
};

// Silently empties every list, as a new company file starts. Elements that the bridge holds are left dangling.
void ClearLists();

// The record that the element shows; a blank one when it is not valid.
template <class Record>
const Record& RecordOf(const CAbstractEdListElement& element)
{
    static const Record blank{};
    const EdListEntry* entry = element.GetListType() == Record::kList ? EdListEntry::Of(element) : nullptr;
    return entry ? static_cast<const Stored<Record>*>(entry)->record : blank;
}

// The record for a setter to change; null when the element is not valid.
template <class Record>
Record* DraftOf(CAbstractEdListElement& element)
{
    auto* draft = static_cast<Stored<Record>*>(EdListEntry::DraftOf(element));
    return draft ? &draft->record : nullptr;
}

// A new element of the list's own class.
std::unique_ptr<CAbstractEdListElement> MakeElement(EdListTypeType list, int recNum, FeatureType feature);

// What a new element of the list, not yet stored, starts with. Null for a list whose records cannot be made so.
std::shared_ptr<EdListEntry> BlankEntry(EdListTypeType list);
// Stores a new record under the next free number, which it gives, and tells the listeners. 0, with nothing stored,
// when the list already has a record of that name.
int StoreNewEntry(EdListTypeType list, const EdListEntry& entry);
// Posts the balance that a stored record was given to open with, as a transaction, and forgets it.
void PostOpeningBalance(EdListTypeType list, int recNum);

// Both send the notices of what they do.
void AnnounceNew(EdListTypeType list, int recNum);
void SaveEntry(EdListTypeType list, int recNum, std::shared_ptr<EdListEntry> entry);

} // namespace standin
