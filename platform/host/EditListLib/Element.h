#pragma once

#include "platform/host/EditListLib/EdList.h"
#include "platform/host/EditListLib/FeatureType.h"
#include "platform/host/ToolsLib/Locking.h"

#include <memory>
#include <vector>

class EdListEntry;

enum class NameModType : int
{
    Plain = 0,
};

enum class SearchMode : int
{
    QualifiedName = 0,
};

// The host's `WriteToDisk` flags.
inline constexpr int kWriteAndNotify = 1;
inline constexpr int kWriteAndCommit = 2;

// What a setter calls once the value has changed. The bridge only ever passes an empty one.
struct CBFunctor0
{
};

// A handle on one record of a list, cheap to make and to copy. It shows the record as it is now, until a setter gives
// it a private draft, which WriteToDisk stores. One that names no record is not valid and reads as blank.
//
// A returned text is never null. It is the host's, and good until the record is changed.
class CAbstractEdListElement
{
public:
    // The size of a buffer for a name, qualified or not.
    static constexpr std::size_t kNameBufferSize = 256;
    // The number of a record that is being made and not yet stored. Such an element is not valid, but can be locked,
    // filled in and stored, and then has a number of its own.
    static constexpr int kNewRecNum = 0x7FFFFFFE;

    CAbstractEdListElement(EdListTypeType list, int recNum, FeatureType feature)
        : m_recNum(recNum), m_list(list), m_feature(feature)
    {
    }

    CAbstractEdListElement(const CAbstractEdListElement&) = default;
    CAbstractEdListElement& operator=(const CAbstractEdListElement&) = default;
    virtual ~CAbstractEdListElement() = default;

    bool IsValid() const;
    // Whether the number can name a record of the list at all, whether or not one is stored there.
    bool IsLegalRecNum() const;
    int GetRecNum() const { return m_recNum; }
    // Drops the draft, if there is one.
    void SetRecNum(int recNum);
    // Points the element at the record of that name, whatever its case; at none when there is no such record.
    bool StringToItem(const char* name, SearchMode mode, EdListView view);

    EdListTypeType GetListType() const { return m_list; }
    EdListTag* GetList() const { return EdListTypeToList(m_list); }
    EdListView GetView() const;

    // With a buffer, the text is copied there and the buffer returned.
    const char* GetName(char* buffer = nullptr, NameModType form = NameModType::Plain) const;
    // The name after those of its parents, joined by colons.
    const char* GetQualifiedName(char* buffer = nullptr) const;
    int GetSubLevel() const;
    bool GetIsHidden() const;
    bool GetMarkedForDeletion() const;
    bool GetDeleted() const;

    // The two numbers by which programs outside the host know the record. `exportableId` is 0 when the status has
    // failed; a record's own id may be 0 as well.
    Util::Status GetExportableID(ULONG& exportableId) const;
    LONG GetCreationStamp() const;
    // `recNum` is 0 when the status has failed.
    static Util::Status ExportableIDToRecNum(EdListTag* list, ULONG exportableId, int& recNum, bool includeHidden);

    bool IsExclusiveMode() const { return m_feature == FeatureType::Edit; }
    // Each grant needs a release of its own.
    bool AcquireWriteLock(LockReturnInfoType* answer);
    void ReleaseWriteLock();
    // Stores the draft and tells the listeners. Fails without the write lock (of the element, or of its whole list),
    // and for a new record whose name the list already has.
    bool WriteToDisk(int flags);
    // The same, as a form saves it.
    bool Save(void* form, int flags, void* data);
    // The host's own lock on a record while it changes, taken after the write lock. Each grant needs a release.
    bool AcquireInternalLock();
    void ReleaseInternalLock();
    void ClearNeedsToBeWritten() { m_draft.reset(); }

    // Deletes the record, as the host's list windows do; the two flags and the state are the host's. Needs the write
    // lock of the element or of its list. False when refused, and for a record that has children.
    bool DeleteElement(bool confirm, bool quiet, int state);
    // Appends to `children` the record numbers of those directly under it (mode 0), in list order; gives how many
    // it appended.
    int GetChildren(std::vector<int>& children, int mode) const;

    // Moves what refers to this record over to the other, which takes on its balance. False when nothing moved.
    bool MergeInto(CAbstractEdListElement& target);
    // What an element does once its record has been deleted.
    void PostDelete();
    // Reads the record again, from the list's view.
    void ReRead(int recNum, EdListView view);

protected:
    int ParentRecNum() const;
    bool Store();
    FeatureType Feature() const { return m_feature; }

private:
    friend class EdListEntry;

    std::shared_ptr<EdListEntry> m_draft;
    int m_recNum;
    EdListTypeType m_list;
    FeatureType m_feature;
};

// What the classes of all the lists have in common.
template <class Element, EdListTypeType List>
class CEdListElement : public CAbstractEdListElement
{
public:
    static constexpr EdListTypeType kList = List;

    explicit CEdListElement(FeatureType feature = FeatureType::Read) : CEdListElement(0, feature) {}
    explicit CEdListElement(int recNum, FeatureType feature = FeatureType::Read)
        : CAbstractEdListElement(List, recNum, feature)
    {
    }

    // Not valid when the other element belongs to another list.
    explicit CEdListElement(const CAbstractEdListElement& other)
        : CAbstractEdListElement(other.GetListType() == List ? other
                                                             : CAbstractEdListElement(List, 0, FeatureType::Read))
    {
    }

    // Not valid at the top level.
    Element GetParent() const { return Element(ParentRecNum(), Feature()); }
};
