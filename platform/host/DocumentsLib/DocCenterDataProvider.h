#pragma once

// The host's source of the three document windows' records. It keeps a list for each window: the documents of the
// current context (the attach dialog), the inbox of unattached documents (the mini document centre) and every document
// (the document centre). The records of those lists are the provider's, good until the list is made again or cleaned
// up.

#include "platform/host/DocumentsLib/AttachmentRecord.h"

class DocCenterDataProvider
{
public:
    // Whether documents may be added to what the context shows. The record may be null.
    static bool IsAllowedToEdit(const AttachmentRecord* record, const AttachmentContext* context);

    // The lists, made again when `refresh` is set or when there is none yet.
    static AttachmentRecords GetAttachDialogDocs(bool refresh);
    static AttachmentRecords GetMiniDocCenterDocs(bool refresh);
    static AttachmentRecords GetAllDocs(bool force);
    static std::size_t GetCurrentAttachDialogDocListSize();

    // The list of every document is due to be made again: after SetMainDocListDirty, and after any change of documents.
    static void SetMainDocListDirty();
    static bool ShouldWeRefreshDocCenter();

    // Attaches a document to the current context: a new file, or with `existing` one in local storage, named by its
    // whole path. The record stays the caller's.
    static Util::Status AddDocumentWithAttachment(AttachmentRecord* record, bool existing);
    // Adds a new document to the inbox. The record stays the caller's.
    static Util::Status AddDocumentToInbox(AttachmentRecord* record, bool notify);
    // Stores the texts that the user has edited. The record stays the caller's.
    static Util::Status SaveDocument(AttachmentRecord* record);
    // Deletes the documents for good. The records stay the caller's.
    static Util::Status DeleteAttachmentRecords(AttachmentRecords& records);
    // Takes the documents off what they are attached to, back into the inbox; a local one is named by its whole path.
    // The provider takes the records over and empties both lists.
    static Util::Status DetachDocuments(AttachmentRecords& local, AttachmentRecords& online);
    // Operation 1 attaches online documents to the current context. The records stay the caller's.
    static Util::Status UpdateOnlineDocuments(AttachmentRecords& records, int operation);

    // The folder of a local document, ending in a backslash.
    static Util::TString GetLocalStoragePath(const AttachmentRecord* record);

    static void CleanUpAttachDialogLists();
    static void CleanUpMiniDocCenterLists();
    static void CleanUpMainDocList();
    static void CleanupDataOnCompanyFileClose();
};
