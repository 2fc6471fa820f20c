#include "platform/host/DocumentsLib/DocCenterDataProvider.h"

#include "platform/host/ListsLib/CName.h"
#include "standin/control/Calls.h"
#include "standin/control/Documents.h"
#include "standin/control/Ledger.h"
#include "standin/control/Lists.h"

using namespace standin;

namespace {

constexpr std::string_view kRecords = "AttachmentRecord";

DocumentStore& Store()
{
    return The<DocumentStore>();
}

// The provider's records are its own: they are taken off the account that the bridge's records are kept in.
void Clean(DocumentStore::List& list)
{
    for (std::size_t count = list.records.size(); count > 0; --count)
        AccountOf(kRecords).Lend();
    list.records.clear();
    list.madeAt.reset();
}

AttachmentRecords Make(DocumentStore::List& list, bool again, const std::vector<std::string>& ids)
{
    if (again || list.madeAt != Store().changes)
    {
        Clean(list);
        for (const std::string& id : ids)
        {
            list.records.push_back(MakeRecord(*FindDocument(id)));
            AccountOf(kRecords).TakeBack();
        }
        list.madeAt = Store().changes;
    }
    AttachmentRecords records;
    for (const auto& record : list.records)
        records.push_back(record.get());
    return records;
}

// The ids of the records, as one argument for the journal.
std::string Join(const Texts& ids)
{
    std::string joined;
    for (const std::string& id : ids)
        joined += (joined.empty() ? "" : ",") + id;
    return joined;
}

Util::Status Failure()
{
    return Util::Status::Failure();
}

// A local document is known by its whole path; gives its file name, or nothing when the path is another.
std::optional<std::string> StoredFileName(const AttachmentRecord& record)
{
    const std::string path = record.GetFileName().c_str();
    const std::string& folder = Store().localStoragePath;
    if (!record.GetIsLocallyAttached())
        return path;
    if (path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0)
        return std::nullopt;
    return path.substr(folder.size());
}

void SetNameFlag(const DocumentRecord& document, bool attached)
{
    if (document.attached && document.entityKind == kNameEntityKind &&
        ListStore::Of(NameRecord::kList).Find(document.entityIdent))
        InList<NameRecord>(document.entityIdent).hasAttachments = attached;
}

// Attaches a stored document to what the current form shows.
bool AttachToContext(const std::string& id, const std::string& fileName)
{
    const DocumentRecord* stored = FindDocument(id);
    if (!stored || !Store().context)
        return false;
    DocumentRecord document = *stored;
    document.fileName = fileName;
    document.attached = true;
    document.entityKind = Store().context->kind;
    document.entityType = Store().context->type;
    document.entityIdent = Store().context->ident;
    ReplaceDocument(document);
    SetNameFlag(document, true);
    return true;
}

} // namespace

bool DocCenterDataProvider::IsAllowedToEdit(const AttachmentRecord*, const AttachmentContext* context)
{
    return Ask("DocCenterDataProvider::IsAllowedToEdit").Or(context && context->mayEdit);
}

AttachmentRecords DocCenterDataProvider::GetAttachDialogDocs(bool refresh)
{
    Record("DocCenterDataProvider::GetAttachDialogDocs", refresh);
    const auto& context = Store().context;
    return Make(Store().attachDialog, refresh,
                context ? DocumentsOf({context->kind, context->type, context->ident}) : std::vector<std::string>());
}

AttachmentRecords DocCenterDataProvider::GetMiniDocCenterDocs(bool refresh)
{
    Record("DocCenterDataProvider::GetMiniDocCenterDocs", refresh);
    return Make(Store().inbox, refresh, InboxDocuments());
}

AttachmentRecords DocCenterDataProvider::GetAllDocs(bool force)
{
    Record("DocCenterDataProvider::GetAllDocs", force);
    Store().allDue = false;
    return Make(Store().all, true, AllDocuments());
}

std::size_t DocCenterDataProvider::GetCurrentAttachDialogDocListSize()
{
    return Store().attachDialog.records.size();
}

void DocCenterDataProvider::SetMainDocListDirty()
{
    Note("DocCenterDataProvider::SetMainDocListDirty");
    Store().allDue = true;
}

bool DocCenterDataProvider::ShouldWeRefreshDocCenter()
{
    return Ask("DocCenterDataProvider::ShouldWeRefreshDocCenter").Or(Store().allDue);
}

Util::Status DocCenterDataProvider::AddDocumentWithAttachment(AttachmentRecord* record, bool existing)
{
    if (Fails("DocCenterDataProvider::AddDocumentWithAttachment", record->GetFileName(), existing) || !Store().context)
        return Failure();
    // A new file is copied into the storage; one already there is known by its whole path.
    std::string path = record->GetFileName().c_str();
    const auto fileName = existing ? StoredFileName(*record) : path.substr(path.rfind('\\') + 1);
    if (!fileName)
        return Failure();
    DocumentRecord document = DocumentOf(*record);
    if (!existing || !FindDocument(document.id))
    {
        document.id.clear();
        document.attached = false;
        document.id = AddDocument(document);
    }
    return AttachToContext(document.id, *fileName) ? Util::Status::Success() : Failure();
}

Util::Status DocCenterDataProvider::AddDocumentToInbox(AttachmentRecord* record, bool)
{
    if (Fails("DocCenterDataProvider::AddDocumentToInbox", record->GetFileName()))
        return Failure();
    DocumentRecord document = DocumentOf(*record);
    document.id.clear();
    document.attached = false;
    document.entityKind = document.entityType = 0;
    document.entityIdent = 0;
    AddDocument(document);
    return Util::Status::Success();
}

Util::Status DocCenterDataProvider::SaveDocument(AttachmentRecord* record)
{
    const std::string id = record->GetAttachedDocID().c_str();
    if (Fails("DocCenterDataProvider::SaveDocument", id) || !FindDocument(id))
        return Failure();
    DocumentRecord document = *FindDocument(id);
    const DocumentRecord edited = DocumentOf(*record);
    document.title = edited.title;
    document.name = edited.name;
    document.description = edited.description;
    document.keywords = edited.keywords;
    document.comments = edited.comments;
    ReplaceDocument(document);
    return Util::Status::Success();
}

Util::Status DocCenterDataProvider::DeleteAttachmentRecords(AttachmentRecords& records)
{
    Texts ids;
    for (const AttachmentRecord* record : records)
        ids.push_back(record->GetAttachedDocID().c_str());
    if (Fails("DocCenterDataProvider::DeleteAttachmentRecords", Value(Join(ids))))
        return Failure();
    bool allFound = true;
    for (const std::string& id : ids)
    {
        allFound = allFound && FindDocument(id);
        RemoveDocument(id);
    }
    return allFound ? Util::Status::Success() : Failure();
}

Util::Status DocCenterDataProvider::DetachDocuments(AttachmentRecords& local, AttachmentRecords& online)
{
    // The records are the provider's from here on, whatever happens.
    std::vector<std::unique_ptr<AttachmentRecord>> taken;
    for (AttachmentRecords* list : {&local, &online})
    {
        for (AttachmentRecord* record : *list)
            taken.emplace_back(record);
        list->clear();
    }
    Texts ids;
    Texts fileNames;
    for (const auto& record : taken)
    {
        ids.push_back(record->GetAttachedDocID().c_str());
        fileNames.push_back(record->GetFileName().c_str());
    }
    if (Fails("DocCenterDataProvider::DetachDocuments", Value(Join(ids)), Value(Join(fileNames))))
        return Failure();

    bool allDetached = true;
    for (const auto& record : taken)
    {
        const DocumentRecord* stored = FindDocument(record->GetAttachedDocID().c_str());
        const auto fileName = StoredFileName(*record);
        if (!stored || !fileName)
        {
            allDetached = false;
            continue;
        }
        DocumentRecord document = *stored;
        document.attached = false;
        document.entityKind = document.entityType = 0;
        document.entityIdent = 0;
        ReplaceDocument(document);
    }
    return allDetached ? Util::Status::Success() : Failure();
}

Util::Status DocCenterDataProvider::UpdateOnlineDocuments(AttachmentRecords& records, int operation)
{
    Texts ids;
    for (const AttachmentRecord* record : records)
        ids.push_back(record->GetAttachedDocID().c_str());
    if (Fails("DocCenterDataProvider::UpdateOnlineDocuments", Value(Join(ids)), operation) || operation != 1)
        return Failure();
    bool allAttached = true;
    for (const AttachmentRecord* record : records)
        allAttached = AttachToContext(record->GetAttachedDocID().c_str(), record->GetFileName().c_str()) && allAttached;
    return allAttached ? Util::Status::Success() : Failure();
}

Util::TString DocCenterDataProvider::GetLocalStoragePath(const AttachmentRecord*)
{
    return Util::TString(Ask("DocCenterDataProvider::GetLocalStoragePath").Or(Store().localStoragePath));
}

void DocCenterDataProvider::CleanUpAttachDialogLists()
{
    Note("DocCenterDataProvider::CleanUpAttachDialogLists");
    Clean(Store().attachDialog);
}

void DocCenterDataProvider::CleanUpMiniDocCenterLists()
{
    Note("DocCenterDataProvider::CleanUpMiniDocCenterLists");
    Clean(Store().inbox);
}

void DocCenterDataProvider::CleanUpMainDocList()
{
    Note("DocCenterDataProvider::CleanUpMainDocList");
    Clean(Store().all);
}

void DocCenterDataProvider::CleanupDataOnCompanyFileClose()
{
    Note("DocCenterDataProvider::CleanupDataOnCompanyFileClose");
    for (DocumentStore::List* list : {&Store().attachDialog, &Store().inbox, &Store().all})
        Clean(*list);
}
