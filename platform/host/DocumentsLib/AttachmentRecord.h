#pragma once

// One document of the company's document management: a file in local storage beside the company file, or in the online
// service, attached to a transaction or list entry or waiting in the inbox.

#include "platform/host/EditListLib/Element.h"
#include "platform/host/ToolsLib/Date.h"
#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <vector>

// What the open form shows documents of. Only the host looks inside.
struct AttachmentContext;
class AttachmentRecordForm;

// What a document is attached to when its entity kind is this: a name of the host's name list, whose record number is
// the entity ident.
inline constexpr short kNameEntityKind = 1;
// A transaction: the entity type is its TViewType and the ident its record number.
inline constexpr short kTransactionEntityKind = 2;

// Made with new and destroyed through its virtual destructor, by whoever made it. Text getters give the record's own
// text, good until the record changes; the setters that take a functor copy the text.
class AttachmentRecord
{
public:
    AttachmentRecord();
    AttachmentRecord(const AttachmentRecord& other);
    AttachmentRecord& operator=(const AttachmentRecord&) = delete;
    virtual ~AttachmentRecord();

    virtual Util::Status PersistWithContext(const AttachmentContext* context, bool attach, bool notify);
    virtual Util::Status PersistWithoutContext(bool notify);
    virtual int GetUploadStatus() const;

    virtual const Util::TString& GetRecordID() const;
    virtual void SetRecordID(const Util::TString& text, const CBFunctor0& changed);
    virtual const Util::TString& GetAttachedDocID() const;
    virtual void SetAttachedDocID(const Util::TString& text, const CBFunctor0& changed);
    virtual const Util::TString& GetUpdateID() const;
    virtual void SetUpdateID(const Util::TString& text, const CBFunctor0& changed);
    virtual const Util::TString& GetFileName() const;
    virtual void SetFileName(const Util::TString& text, const CBFunctor0& changed);
    virtual const Util::TString& GetName() const;
    virtual void SetName(const Util::TString& text, const CBFunctor0& changed);
    virtual const Util::TString& GetDescription1() const;
    virtual void SetDescription1(const Util::TString& text, const CBFunctor0& changed);
    virtual const Util::TString& GetDescription2() const;
    virtual void SetDescription2(const Util::TString& text, const CBFunctor0& changed);
    virtual const Util::TString& GetDescription3() const;
    virtual void SetDescription3(const Util::TString& text, const CBFunctor0& changed);
    // The online service's user who added the document.
    virtual const Util::TString& GetUserNameA() const;
    virtual void SetUserName(const Util::TString& text, const CBFunctor0& changed);
    // The company file's user who added it.
    virtual const Util::TString& GetMorvUserID() const;
    virtual void SetMorvUserID(const Util::TString& text, const CBFunctor0& changed);
    virtual const Util::TString& GetMorvUserName() const;
    virtual void SetMorvUserName(const Util::TString& text, const CBFunctor0& changed);
    virtual DateType32 GetDateAdded() const;
    virtual void SetDateAdded(const DateType32& date);
    virtual const Util::TString& GetDateTimeAdded() const;
    virtual void SetDateTimeAdded(const Util::TString& text, const CBFunctor0& changed);
    virtual const Util::TString& GetDateTimeModified() const;
    virtual void SetDateTimeModified(const Util::TString& text, const CBFunctor0& changed);
    virtual const Util::TString& GetFileSize() const;
    virtual void SetFileSize(const Util::TString& text, const CBFunctor0& changed);
    virtual LONG GetFileSizeNumeric() const;
    virtual void SetFileSizeNumeric(LONG size);

    virtual bool GetIsDirty() const;
    virtual void SetIsDirty(bool dirty);
    virtual bool GetIsToBeDeleted() const;
    virtual void SetIsToBeDeleted(bool value);
    virtual bool GetIsToBeUnattached() const;
    virtual void SetIsToBeUnattached(bool value);
    virtual bool GetIsLocalCopySaved() const;
    virtual void SetIsLocalCopySaved(bool value);
    // Not 0 for a document in local storage.
    virtual int GetIsLocallyAttached() const;
    virtual void SetIsLocallyAttached(bool value);
    virtual bool GetIsToBeAttached() const;
    virtual void SetIsToBeAttached(bool value);
    virtual bool GetIsToBeAttachedOld() const;
    virtual void SetIsToBeAttachedOld(bool value);

    virtual const Util::TString& GetDateAttachedInSeconds() const;
    virtual void SetDateAttachedInSeconds(const Util::TString& text, const CBFunctor0& changed);
    virtual const Util::TString& GetAttachedTo() const;
    virtual void SetAttachedTo(const Util::TString& text, const CBFunctor0& changed);
    virtual short GetEntityKind() const;
    virtual void SetEntityKind(short kind);
    virtual short GetEntityType() const;
    virtual void SetEntityType(short type);
    virtual LONG GetEntityIdent() const;
    virtual void SetEntityIdent(LONG ident);
    virtual Util::TString GetTitle() const;
    virtual void SetTitle(const Util::TString& text, const CBFunctor0& changed);
    virtual bool GetIsAttached() const;
    virtual void SetIsAttached(bool attached);

    // Opens the file with the program that the system has for it.
    virtual void OpenDoc();
    virtual void SaveFileToDesktop(bool showMessage);
    virtual Util::Status DeleteAttachmentRecord(bool fromStorage, const AttachmentContext* context);
    virtual void Clear();
    virtual void Init(AttachmentRecordForm* form);
    virtual void Init();
    virtual void AllocateBinders(long long size);
    virtual Util::TString GetFileUrlFromVelmora();

    // Where the file can be fetched from.
    Util::TString m_fileLink;

protected:
    virtual Util::TString GenerateMultipartBoundary();
    virtual Util::TString BuildMultipartAddRecordRequest();
    virtual Util::TString BuildFileLink();
    virtual Util::TString BuildFileURLForDownload();

private:
    Util::TString m_recordId;
    Util::TString m_docId;
    Util::TString m_updateId;
    Util::TString m_fileName;
    Util::TString m_name;
    Util::TString m_description1;
    Util::TString m_description2;
    Util::TString m_description3;
    Util::TString m_userName;
    Util::TString m_morvUserId;
    Util::TString m_morvUserName;
    DateType32 m_dateAdded;
    Util::TString m_dateTimeAdded;
    Util::TString m_dateTimeModified;
    Util::TString m_fileSize;
    LONG m_fileSizeNumeric = 0;
    bool m_dirty = false;
    bool m_toBeDeleted = false;
    bool m_toBeUnattached = false;
    bool m_localCopySaved = false;
    bool m_locallyAttached = false;
    bool m_toBeAttached = false;
    bool m_toBeAttachedOld = false;
    Util::TString m_dateAttachedInSeconds;
    Util::TString m_attachedTo;
    short m_entityKind = 0;
    short m_entityType = 0;
    LONG m_entityIdent = 0;
    Util::TString m_title;
    bool m_attached = false;
};

// Records handed by reference, in order. Who owns the records is each call's own contract.
using AttachmentRecords = std::vector<AttachmentRecord*>;
