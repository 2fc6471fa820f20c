/*
 * Keeps the documents in a map by id with two indexes beside it: the ids attached to an entity,
 * and the ids attached to nothing. Adding, replacing and removing update the map and the indexes
 * together, so that an id stands in just one index, and they also raise the count of changes and
 * mark the full list as due. Look-ups by entity and of the inbox read the indexes alone. The
 * conversions at the end carry a document into the host's record type and back, field by field.
 */
#include "standin/control/Documents.h"

#include "standin/control/CompanyFile.h"
#include "standin/control/Lists.h"

#include <stdexcept>

namespace standin {

namespace {

// The key compares kind, type and ident together, so a look-up with the right ident but another
// type finds nothing.
Entity EntityOf(const DocumentRecord& document)
{
    return {document.entityKind, document.entityType, document.entityIdent};
}

void Index(const DocumentRecord& document)
{
    if (document.attached)
        The<DocumentStore>().byEntity[EntityOf(document)].insert(document.id);
    else
        The<DocumentStore>().unattached.insert(document.id);
}

// Looks under the entity that the given document names, so it needs the record as it was when
// indexed, before any change to it.
void Unindex(const DocumentRecord& document)
{
    The<DocumentStore>().unattached.erase(document.id);
    auto& byEntity = The<DocumentStore>().byEntity;
    const auto entry = byEntity.find(EntityOf(document));
    // An entity that loses its last document loses its entry too, so the index keeps no empty
    // sets.
    if (entry != byEntity.end() && entry->second.erase(document.id) && entry->second.empty())
        byEntity.erase(entry);
}

Util::TString T(const std::string& text)
{
    return Util::TString(text);
}

// A document is in local storage unless it says otherwise, and attached to the name that it gives, if any.
const CompanySection kDocuments("documents", kFeaturesOrder, [](const JsonNode& documents) {
    for (const JsonNode& node : documents.Items())
    {
        // This also decides where addedBy goes: to morvUserName for a local document, to userName
        // for an online one.
        const bool local = node["local"].Bool(true);
        // 0 means unattached. With "attachedTo": 7 the document is attached with kind
        // kNameEntityKind, type 0 and ident 7; without it, all three are 0 and the document lands
        // in the inbox.
        const int name = node["attachedTo"].Int(0);
        const std::string addedBy = node["addedBy"].Text("");
        AddDocument({.id = node["id"].Text(""),
                     .fileName = node["fileName"].Text(),
                     .title = node["title"].Text(""),
                     .userName = local ? "" : addedBy,
                     .morvUserName = local ? addedBy : "",
                     .locallyAttached = local,
                     .attached = name != 0,
                     .entityKind = name ? kNameEntityKind : short(0),
                     .entityIdent = name});
    }
});

} // namespace

std::string AddDocument(DocumentRecord document)
{
    DocumentStore& store = The<DocumentStore>();
    // Counts on until an id is free: with lastId at 0 and "D1" already taken by name, it tries
    // "D1" and settles on "D2". The count does not go back, so removing a document does not free
    // its number for this loop.
    if (document.id.empty())
        while (store.byId.contains(document.id = "D" + std::to_string(++store.lastId)))
            ;
    if (store.byId.contains(document.id))
        throw std::invalid_argument("there are two documents " + document.id);
    // Sets the flag on the name's own list record, and only if the list has that name. Replacing
    // or removing a document leaves the flag as it is.
    if (document.attached && document.entityKind == kNameEntityKind &&
        ListStore::Of(NameRecord::kList).Find(document.entityIdent))
        InList<NameRecord>(document.entityIdent).hasAttachments = true;
    // Comes before the move below, which empties the strings that the index reads.
    Index(document);
    store.allDue = true;
    ++store.changes;
    // The key is copied before the record is moved from, because a pair constructs its first
    // member before its second.
    return store.byId.emplace(document.id, std::move(document)).first->first;
}

const DocumentRecord* FindDocument(const std::string& id)
{
    const auto& byId = The<DocumentStore>().byId;
    const auto found = byId.find(id);
    // The pointer stays good while other documents come and go, as map nodes do not move.
    // ReplaceDocument writes into the same node, so a held pointer sees the new values;
    // RemoveDocument ends it.
    return found == byId.end() ? nullptr : &found->second;
}

std::vector<std::string> DocumentsOf(const Entity& entity)
{
    const auto& byEntity = The<DocumentStore>().byEntity;
    const auto found = byEntity.find(entity);
    return found == byEntity.end() ? std::vector<std::string>()
                                   : std::vector<std::string>(found->second.begin(), found->second.end());
}

std::vector<std::string> InboxDocuments()
{
    const auto& inbox = The<DocumentStore>().unattached;
    return {inbox.begin(), inbox.end()};
}

std::vector<std::string> AllDocuments()
{
    std::vector<std::string> ids;
    // The order is that of strings, not of numbers: "D10" comes before "D2".
    for (const auto& entry : The<DocumentStore>().byId)
        ids.push_back(entry.first);
    return ids;
}

void SetDocumentContext(std::optional<AttachmentContext> context)
{
    The<DocumentStore>().context = context;
}

void ReplaceDocument(const DocumentRecord& document)
{
    DocumentStore& store = The<DocumentStore>();
    DocumentRecord& stored = store.byId.at(document.id);
    // Must run while stored still holds the old entity; after the assignment the id would stay
    // behind under the former one.
    Unindex(stored);
    stored = document;
    Index(stored);
    store.allDue = true;
    ++store.changes;
}

void RemoveDocument(const std::string& id)
{
    DocumentStore& store = The<DocumentStore>();
    const auto found = store.byId.find(id);
    if (found == store.byId.end())
        return;
    // Unindex reads the record, so it comes before the erasure that destroys it.
    Unindex(found->second);
    store.byId.erase(found);
    store.allDue = true;
    ++store.changes;
}

std::unique_ptr<AttachmentRecord> MakeRecord(const DocumentRecord& document)
{
    // An empty callback for the setters that ask for one.
    const CBFunctor0 none;
    auto record = std::make_unique<AttachmentRecord>();
    record->SetAttachedDocID(T(document.id), none);
    record->SetFileName(T(document.fileName), none);
    record->SetName(T(document.name), none);
    record->SetTitle(T(document.title), none);
    // The three numbered descriptions hold the description, the keywords and the comments, in that
    // order; DocumentOf reads them back the same way, so the two must change together.
    record->SetDescription1(T(document.description), none);
    record->SetDescription2(T(document.keywords), none);
    record->SetDescription3(T(document.comments), none);
    record->SetUserName(T(document.userName), none);
    record->SetMorvUserName(T(document.morvUserName), none);
    record->SetFileSize(T(document.size), none);
    record->SetFileSizeNumeric(document.sizeNumeric);
    record->m_fileLink = T(document.fileLink);
    record->SetDateAttachedInSeconds(T(document.dateAttachedInSeconds), none);
    record->SetRecordID(T(document.recordId), none);
    record->SetUpdateID(T(document.updateId), none);
    record->SetAttachedTo(T(document.attachedTo), none);
    record->SetIsLocallyAttached(document.locallyAttached);
    record->SetIsAttached(document.attached);
    record->SetEntityKind(document.entityKind);
    record->SetEntityType(document.entityType);
    record->SetEntityIdent(document.entityIdent);
    return record;
}

// The inverse of MakeRecord. The qualified call for morvUserName takes AttachmentRecord's own
// getter, even if a derived class overrides it.
DocumentRecord DocumentOf(const AttachmentRecord& record)
{
    return {.id = record.GetAttachedDocID().c_str(),
            .fileName = record.GetFileName().c_str(),
            .name = record.GetName().c_str(),
            .title = record.GetTitle().c_str(),
            .description = record.GetDescription1().c_str(),
            .keywords = record.GetDescription2().c_str(),
            .comments = record.GetDescription3().c_str(),
            .userName = record.GetUserNameA().c_str(),
            .morvUserName = record.AttachmentRecord::GetMorvUserName().c_str(),
            .size = record.GetFileSize().c_str(),
            .sizeNumeric = record.GetFileSizeNumeric(),
            .fileLink = record.m_fileLink.c_str(),
            .dateAttachedInSeconds = record.GetDateAttachedInSeconds().c_str(),
            .recordId = record.GetRecordID().c_str(),
            .updateId = record.GetUpdateID().c_str(),
            .attachedTo = record.GetAttachedTo().c_str(),
            .locallyAttached = record.GetIsLocallyAttached() != 0,
            .attached = record.GetIsAttached(),
            .entityKind = record.GetEntityKind(),
            .entityType = record.GetEntityType(),
            .entityIdent = record.GetEntityIdent()};
}

} // namespace standin
