// The commands that act on the documents that the user has ticked in a window.

#include "platform/host/DocumentsLib/DocCenterDataProvider.h"
#include "platform/host/DocumentsLib/DocManController.h"
#include "platform/host/EditListLib/Instances.h"
#include "platform/host/ListsLib/CName.h"
#include "src/centres/documents/DocCenterCallbacks.h"
#include "src/centres/documents/DocItems.h"
#include "tessara/centres/DocCenterDataMgr.h"

#include <set>

namespace {

std::unique_ptr<AttachmentRecord> RecordOf(DocItem& item)
{
    return std::unique_ptr<AttachmentRecord>(CreateAttachmentRecord(&item));
}

bool IsAttachedToName(short kind, bool attached)
{
    return attached && kind == kNameEntityKind;
}

template <class ViewModel>
void RemoveTicked()
{
    OwnedRecords records;
    ForEachDocItem<ViewModel>([&](DocItem& item) {
        if (item.GetIsChecked())
            records.Adopt(RecordOf(item));
    });
    DocCenterDataProvider::DeleteAttachmentRecords(records);
}

// A name keeps its attachment flag while any of its documents stays. A delete that fails leaves every flag as it was.
void ClearAttachmentFlags(const AttachmentRecords& removed, std::set<LONG>& namesDone)
{
    const std::unique_ptr<CAbstractEdListElement> element(
        EdListInstantiateClass(GetNameListPtr(), 0, FeatureType::Read));
    if (!element)
        return;
    for (const AttachmentRecord* record : removed)
    {
        const LONG name = record->GetEntityIdent();
        if (IsAttachedToName(record->GetEntityKind(), record->GetIsAttached()) && namesDone.insert(name).second)
        {
            element->SetRecNum(name);
            static_cast<CName&>(*element).LockAndChangeAttachmentStatus(false);
        }
    }
}

} // namespace

void DetachTickedDocuments()
{
    OwnedRecords local;
    OwnedRecords online;
    ForEachDocItem<AttachDialogViewModel>([&](DocItem& item) {
        if (item.GetIsChecked())
            (item.GetIsLocallyAttached() ? local : online).Adopt(RecordOf(item));
    });
    DocCenterDataMgr::DetachDocuments(local, online);
}

void RemoveTickedAttachDialogDocuments()
{
    RemoveTicked<AttachDialogViewModel>();
}

void RemoveTickedMiniDocCenterDocuments()
{
    RemoveTicked<MiniDocCenterViewModel>();
}

void RemoveTickedDocumentsAndUpdateNames()
{
    OwnedRecords records;
    std::set<LONG> namesKeepingDocuments;
    ForEachDocItem<DocCenterViewModel>([&](DocItem& item) {
        if (item.GetIsChecked())
            records.Adopt(RecordOf(item));
        else if (IsAttachedToName(item.GetEntityKind(), item.GetIsAttached()))
            namesKeepingDocuments.insert(static_cast<LONG>(item.GetEntityIdent()));
    });
    if (records.empty())
        return;
    if (DocCenterDataProvider::DeleteAttachmentRecords(records).Succeeded())
        ClearAttachmentFlags(records, namesKeepingDocuments);
    DocCenterDataMgr::RefreshDocData(false);
}

void AttachTickedInboxDocuments()
{
    OwnedRecords local;
    OwnedRecords online;
    bool denied = false;
    ForEachDocItem<MiniDocCenterViewModel>([&](DocItem& item) {
        if (!item.GetIsChecked())
            return;
        auto record = RecordOf(item);
        if (!item.GetIsLocallyAttached())
            return online.Adopt(std::move(record));
        // A document in local storage goes only where the user may add documents.
        const AttachmentContext* context = DocManController::GetCurrentContext();
        if (!context)
            return;
        if (DocCenterDataProvider::IsAllowedToEdit(nullptr, context))
            local.Adopt(std::move(record));
        else
            denied = true;
    });
    DocCenterDataMgr::AttachExistingDocs(local, online);
    if (denied)
        WarnInsufficientPermissions();
}
