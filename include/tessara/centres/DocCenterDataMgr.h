#pragma once

#include "platform/host/DocumentsLib/AttachmentRecord.h"
#include "platform/interop/Documents.h"
#include "tessara/export.h"

// Fills the three document windows from the host's document provider, attaches and detaches documents, and follows
// document management through one change listener, which lives while the attach dialog or the document centre is open.
class TESSARA_API DocCenterDataMgr
{
public:
    // A new item, or null for a null record. The caller hands it on or deletes it.
    static DocItem* CreateDocItem(AttachmentRecord* record);

    // Also starts the listener.
    static void LoadAttachDialogData(bool refresh);
    static void LoadMiniDocCenterData(bool refresh);
    // Only when forced, or when the provider says that the list is due.
    static void PopulateDocRecords(bool force);
    // Fills the document centre when due, then starts the listener.
    static void LoadDocData();
    static void RefreshAttachDialogData(bool refresh);
    static void RefreshDocData(bool force);
    static void RefreshMiniDocCenterData(bool refresh);

    // The record stays the caller's.
    static void AddDocumentWithAttachment(AttachmentRecord* record, bool existing);
    // Attaches inbox documents to the current context; the records are destroyed here.
    static void AttachExistingDocs(AttachmentRecords& local, AttachmentRecords& online);
    // The provider takes the records over.
    static void DetachDocuments(AttachmentRecords& local, AttachmentRecords& online);

    // Does nothing when already listening.
    static void InitDataChangeListener();
    static void TermDataChangeListener();

    static void InitAttachDialogViewModelEvents();
    static void InitViewModelEvents();
    static void InitDocViewModelEvents();
    static void InitMiniDocCenterViewModelEvents();
};
