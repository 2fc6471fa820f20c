#include "platform/host/EditListLib/Element.h"

#include "standin/control/Calls.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"

using standin::ListStore;

namespace {

// The text is terminated.
const char* Deliver(std::string_view text, char* buffer)
{
    if (!buffer)
        return text.data();
    const std::size_t length = std::min(text.size(), CAbstractEdListElement::kNameBufferSize - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return buffer;
}

template <class Field>
Field FieldOf(const CAbstractEdListElement& element, Field EdListEntry::*field)
{
    const EdListEntry* entry = EdListEntry::Of(element);
    return entry ? entry->*field : Field();
}

template <class Field>
Field FieldOf(const CAbstractEdListElement& element, Field EdListEntry::Heading::*field)
{
    const EdListEntry* entry = EdListEntry::Of(element);
    return entry ? entry->Head().*field : Field();
}

// The element's own write lock, or its whole list's.
bool HoldsWriteLock(EdListTypeType list, int recNum)
{
    return standin::LockCount(standin::ElementLock(list, recNum)) > 0 ||
           standin::LockCount(standin::ListLock(list)) > 0;
}

} // namespace

const EdListEntry* EdListEntry::Of(const CAbstractEdListElement& element)
{
    if (element.m_draft)
        return element.m_draft.get();
    return element.m_recNum ? ListStore::Of(element.m_list).Find(element.m_recNum) : nullptr;
}

EdListEntry* EdListEntry::DraftOf(CAbstractEdListElement& element)
{
    if (!element.m_draft && element.m_recNum == CAbstractEdListElement::kNewRecNum)
        element.m_draft = standin::BlankEntry(element.m_list);
    // A copy of an element shares its draft only until one of the two changes it.
    if (const EdListEntry* shown = Of(element); shown && element.m_draft.use_count() != 1)
        element.m_draft = shown->Clone();
    return element.m_draft.get();
}

// A new record is valid before it is stored, as the host's are.
bool CAbstractEdListElement::IsValid() const
{
    return m_recNum == kNewRecNum || m_draft || (m_recNum && ListStore::Of(m_list).SlotOf(m_recNum));
}

bool CAbstractEdListElement::IsLegalRecNum() const
{
    return m_recNum > 0 && m_recNum < ListStore::Of(m_list).NextRecNum();
}

void CAbstractEdListElement::SetRecNum(int recNum)
{
    m_draft.reset();
    m_recNum = recNum;
}

bool CAbstractEdListElement::StringToItem(const char* name, SearchMode mode, EdListView view)
{
    const bool fails = standin::Fails("CAbstractEdListElement::StringToItem", m_list, name, mode, view);
    SetRecNum(fails || !name ? 0 : standin::FindInList(m_list, name, view));
    return IsValid();
}

EdListView CAbstractEdListElement::GetView() const
{
    return FieldOf(*this, &EdListEntry::Heading::view);
}

// A stored record's name is read from its list's slots, which a walk over the list reads anyway.
const char* CAbstractEdListElement::GetName(char* buffer, NameModType) const
{
    if (m_draft)
        return Deliver(m_draft->Head().name, buffer);
    const ListStore::Slot* slot = m_recNum ? ListStore::Of(m_list).SlotOf(m_recNum) : nullptr;
    return Deliver(slot ? slot->name : "", buffer);
}

const char* CAbstractEdListElement::GetQualifiedName(char* buffer) const
{
    const EdListEntry* entry = EdListEntry::Of(*this);
    return Deliver(entry ? entry->qualifiedName.c_str() : "", buffer);
}

int CAbstractEdListElement::ParentRecNum() const
{
    return FieldOf(*this, &EdListEntry::Heading::parent);
}

int CAbstractEdListElement::GetSubLevel() const
{
    return FieldOf(*this, &EdListEntry::subLevel);
}

bool CAbstractEdListElement::GetIsHidden() const
{
    return FieldOf(*this, &EdListEntry::Heading::hidden);
}

bool CAbstractEdListElement::GetMarkedForDeletion() const
{
    return FieldOf(*this, &EdListEntry::markedForDeletion);
}

bool CAbstractEdListElement::GetDeleted() const
{
    return FieldOf(*this, &EdListEntry::deleted);
}

Util::Status CAbstractEdListElement::GetExportableID(ULONG& exportableId) const
{
    // A read that fails leaves the id as the caller had it.
    if (standin::Fails("CAbstractEdListElement::GetExportableID", m_list, m_recNum))
        return Util::Status::Failure();
    const EdListEntry* entry = EdListEntry::Of(*this);
    if (!entry)
        return Util::Status::NotFound();
    exportableId = entry->exportableId;
    return Util::Status::Success();
}

LONG CAbstractEdListElement::GetCreationStamp() const
{
    return FieldOf(*this, &EdListEntry::creationStamp);
}

Util::Status CAbstractEdListElement::ExportableIDToRecNum(EdListTag* list, ULONG exportableId, int& recNum,
                                                          bool includeHidden)
{
    recNum = 0;
    if (standin::Fails("CAbstractEdListElement::ExportableIDToRecNum", list->type, exportableId, includeHidden))
        return Util::Status::Failure();
    const ListStore& store = ListStore::Of(list->type);
    const int found = store.FindByExportableId(exportableId);
    if (found && (includeHidden || !store.SlotOf(found)->hidden))
        recNum = found;
    return recNum ? Util::Status::Success() : Util::Status::NotFound();
}

bool CAbstractEdListElement::AcquireWriteLock(LockReturnInfoType* answer)
{
    return !standin::Fails("CAbstractEdListElement::AcquireWriteLock", m_list, m_recNum) &&
           (IsValid() || m_recNum == kNewRecNum) &&
           standin::AcquireLock(standin::ElementLock(m_list, m_recNum), answer);
}

bool CAbstractEdListElement::AcquireInternalLock()
{
    return !standin::Fails("CAbstractEdListElement::AcquireInternalLock", m_list, m_recNum) &&
           (IsValid() || m_recNum == kNewRecNum) && standin::AcquireLock(standin::InternalLock(m_list, m_recNum));
}

void CAbstractEdListElement::ReleaseInternalLock()
{
    standin::Note("CAbstractEdListElement::ReleaseInternalLock", m_list, m_recNum);
    standin::ReleaseLock(standin::InternalLock(m_list, m_recNum));
}

void CAbstractEdListElement::ReleaseWriteLock()
{
    standin::Note("CAbstractEdListElement::ReleaseWriteLock", m_list, m_recNum);
    standin::ReleaseLock(standin::ElementLock(m_list, m_recNum));
}

bool CAbstractEdListElement::MergeInto(CAbstractEdListElement& target)
{
    const ListStore& store = ListStore::Of(m_list);
    if (standin::Fails("CAbstractEdListElement::MergeInto", m_list, m_recNum, target.m_recNum) ||
        target.m_list != m_list || target.m_recNum == m_recNum || !store.Find(m_recNum) ||
        !store.Find(target.m_recNum) || standin::IsLockedByOtherUser(standin::ElementLock(m_list, m_recNum)))
        return false;
    if (!standin::MergeListRecords(m_list, m_recNum, target.m_recNum))
        return false;
    m_draft.reset();
    target.m_draft.reset();
    return true;
}

void CAbstractEdListElement::PostDelete()
{
    standin::Note("CAbstractEdListElement::PostDelete", m_list, m_recNum);
}

void CAbstractEdListElement::ReRead(int recNum, EdListView view)
{
    standin::Note("CAbstractEdListElement::ReRead", m_list, recNum, view);
    SetRecNum(recNum);
}

bool CAbstractEdListElement::WriteToDisk(int flags)
{
    return !standin::Fails("CAbstractEdListElement::WriteToDisk", m_list, m_recNum, flags) && Store();
}

bool CAbstractEdListElement::DeleteElement(bool confirm, bool quiet, int state)
{
    if (standin::Fails("CAbstractEdListElement::DeleteElement", m_list, m_recNum, confirm, quiet, state) ||
        !ListStore::Of(m_list).Find(m_recNum) || !HoldsWriteLock(m_list, m_recNum) ||
        !ListStore::Of(m_list).InOrder(m_recNum).empty())
        return false;
    m_draft.reset();
    standin::DeleteFromList(m_list, m_recNum);
    return true;
}

int CAbstractEdListElement::GetChildren(std::vector<int>& children, int mode) const
{
    standin::Record("CAbstractEdListElement::GetChildren", m_list, m_recNum, mode);
    if (!ListStore::Of(m_list).Find(m_recNum))
        return 0;
    int count = 0;
    for (const int child : ListStore::Of(m_list).InOrder(m_recNum))
        if (ListStore::Of(m_list).At(child).Head().parent == m_recNum)
        {
            children.push_back(child);
            ++count;
        }
    return count;
}

bool CAbstractEdListElement::Save(void* form, int flags, void* data)
{
    return !standin::Fails("CAbstractEdListElement::Save", m_list, m_recNum, form, flags, data) && Store();
}

bool CAbstractEdListElement::Store()
{
    const bool isNew = m_recNum == kNewRecNum;
    if ((!isNew && !ListStore::Of(m_list).Find(m_recNum)) || !HoldsWriteLock(m_list, m_recNum))
        return false;
    if (isNew)
    {
        if (!EdListEntry::DraftOf(*this))
            return false;
        const int recNum = standin::StoreNewEntry(m_list, *m_draft);
        if (recNum == 0)
            return false;
        // The locks taken on the record while it was new hold it under its own number now.
        for (const auto& lock : {standin::ElementLock(m_list, m_recNum), standin::InternalLock(m_list, m_recNum)})
            for (int held = standin::LockCount(lock); held > 0; --held)
            {
                standin::ReleaseLock(lock);
                standin::AcquireLock(lock == standin::ElementLock(m_list, m_recNum)
                                         ? standin::ElementLock(m_list, recNum)
                                         : standin::InternalLock(m_list, recNum));
            }
        m_draft.reset();
        m_recNum = recNum;
    }
    else if (auto draft = std::exchange(m_draft, nullptr))
    {
        // A draft that no copy of the element shares is stored as it is: the element's next change drafts anew.
        const bool shared = draft.use_count() != 1;
        standin::SaveEntry(m_list, m_recNum, shared ? draft->Clone() : std::move(draft));
    }
    standin::PostOpeningBalance(m_list, m_recNum);
    return true;
}