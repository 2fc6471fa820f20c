#include "src/centres/documents/DocItems.h"

#include "src/foundation/Text.h"
#include "tessara/centres/DocCenterDataMgr.h"

namespace {

void SetText(DocItem& item, void (DocItem::*setter)(BSTR), TextView text)
{
    const Bstr wide = ToBstr(text);
    (item.*setter)(wide.Get());
}

// The item's text in the system code page.
Util::TString TextOf(const DocItem& item, BSTR (DocItem::*getter)() const)
{
    const Bstr wide((item.*getter)());
    return Util::TString(static_cast<const wchar_t*>(wide.Get()));
}

void CopyText(AttachmentRecord& record, void (AttachmentRecord::*setter)(const Util::TString&, const CBFunctor0&),
              const DocItem& item, BSTR (DocItem::*getter)() const)
{
    (record.*setter)(TextOf(item, getter), CBFunctor0());
}

} // namespace

DocItem* DocCenterDataMgr::CreateDocItem(AttachmentRecord* record)
{
    if (!record)
        return nullptr;
    auto item = std::make_unique<DocItem>();
    const bool local = record->GetIsLocallyAttached() != 0;
    SetText(*item, &DocItem::SetFileName, record->GetFileName());
    SetText(*item, &DocItem::SetName, record->GetName());
    SetText(*item, &DocItem::SetTitle, record->GetTitle());
    SetText(*item, &DocItem::SetDescription, record->GetDescription1());
    // A document in local storage was added by a user of the company file, an online one by a user of the service.
    SetText(*item, &DocItem::SetAddedBy, local ? record->AttachmentRecord::GetMorvUserName() : record->GetUserNameA());
    SetText(*item, &DocItem::SetSize, record->GetFileSize());
    SetText(*item, &DocItem::SetKeywords, record->GetDescription2());
    SetText(*item, &DocItem::SetComments, record->GetDescription3());
    SetText(*item, &DocItem::SetFileLink, record->m_fileLink);
    SetText(*item, &DocItem::SetDateAttachedInSeconds, record->GetDateAttachedInSeconds());
    SetText(*item, &DocItem::SetDocID, record->GetAttachedDocID());
    item->SetIsLocallyAttached(local);
    item->SetEntityKind(record->GetEntityKind());
    item->SetEntityType(record->GetEntityType());
    item->SetEntityIdent(record->GetEntityIdent());
    SetText(*item, &DocItem::SetOrbixRecordID, record->GetRecordID());
    item->SetIsAttached(record->GetIsAttached());
    SetText(*item, &DocItem::SetAttachedTo, record->GetAttachedTo());
    item->SetSizeNumeric(record->GetFileSizeNumeric());
    SetText(*item, &DocItem::SetUpdateID, record->GetUpdateID());
    return item.release();
}

AttachmentRecord* CreateAttachmentRecord(DocItem* item)
{
    auto record = std::make_unique<AttachmentRecord>();
    const bool local = item->GetIsLocallyAttached();
    CopyText(*record, &AttachmentRecord::SetFileName, *item, &DocItem::GetFileName);
    CopyText(*record, &AttachmentRecord::SetName, *item, &DocItem::GetName);
    CopyText(*record, &AttachmentRecord::SetTitle, *item, &DocItem::GetTitle);
    CopyText(*record, &AttachmentRecord::SetDescription1, *item, &DocItem::GetDescription);
    if (local)
        record->AttachmentRecord::SetMorvUserName(TextOf(*item, &DocItem::GetAddedBy), CBFunctor0());
    else
        record->SetUserName(TextOf(*item, &DocItem::GetAddedBy), CBFunctor0());
    CopyText(*record, &AttachmentRecord::SetFileSize, *item, &DocItem::GetSize);
    CopyText(*record, &AttachmentRecord::SetDescription2, *item, &DocItem::GetKeywords);
    CopyText(*record, &AttachmentRecord::SetDescription3, *item, &DocItem::GetComments);
    record->m_fileLink = TextOf(*item, &DocItem::GetFileLink);
    CopyText(*record, &AttachmentRecord::SetDateAttachedInSeconds, *item, &DocItem::GetDateAttachedInSeconds);
    CopyText(*record, &AttachmentRecord::SetAttachedDocID, *item, &DocItem::GetDocID);
    record->SetIsLocallyAttached(local);
    record->SetEntityKind(item->GetEntityKind());
    record->SetEntityType(item->GetEntityType());
    // The host keeps both in 32 bits.
    record->SetEntityIdent(static_cast<LONG>(item->GetEntityIdent()));
    CopyText(*record, &AttachmentRecord::SetRecordID, *item, &DocItem::GetOrbixRecordID);
    record->SetIsAttached(item->GetIsAttached());
    CopyText(*record, &AttachmentRecord::SetAttachedTo, *item, &DocItem::GetAttachedTo);
    record->SetFileSizeNumeric(static_cast<LONG>(item->GetSizeNumeric()));
    CopyText(*record, &AttachmentRecord::SetUpdateID, *item, &DocItem::GetUpdateID);
    return record.release();
}
