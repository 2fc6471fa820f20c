#pragma once

// Records and the windows' items, and the records that the document commands make.

#include "platform/host/DocumentsLib/AttachmentRecord.h"
#include "platform/interop/Documents.h"

#include <memory>

// A new record, filled from the item; the caller destroys it.
AttachmentRecord* CreateAttachmentRecord(DocItem* item);

// Records that a command has made. Those still in the list when it goes are destroyed; a call that takes records over
// empties the list.
class OwnedRecords : public AttachmentRecords
{
public:
    OwnedRecords() = default;
    OwnedRecords(const OwnedRecords&) = delete;
    OwnedRecords& operator=(const OwnedRecords&) = delete;
    ~OwnedRecords() { DestroyRecords(*this); }

    void Adopt(std::unique_ptr<AttachmentRecord> record)
    {
        reserve(size() + 1);
        push_back(record.release());
    }

    static void DestroyRecords(AttachmentRecords& records)
    {
        for (AttachmentRecord* record : records)
            delete record;
        records.clear();
    }
};

// Visits a window's items in order. Each wrapper is deleted after its visit, and the count is read again after each,
// since a visit may change the collection.
template <class ViewModel, class Visit>
void ForEachDocItem(Visit visit)
{
    ViewModel viewModel;
    DocItemCollection items = viewModel.GetDocItemCollection();
    for (int index = 0; index < items.GetCount(); ++index)
    {
        const std::unique_ptr<DocItem> item(items.GetAt(index));
        if (item)
            visit(*item);
    }
}
