#include "platform/host/DocumentsLib/AttachmentRecord.h"

#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"

namespace {

constexpr std::string_view kRecords = "AttachmentRecord";

} // namespace

AttachmentRecord::AttachmentRecord()
{
    standin::AccountOf(kRecords).Lend();
}

AttachmentRecord::AttachmentRecord(const AttachmentRecord& other)
    : m_fileLink(other.m_fileLink), m_recordId(other.m_recordId), m_docId(other.m_docId), m_updateId(other.m_updateId),
      m_fileName(other.m_fileName), m_name(other.m_name), m_description1(other.m_description1),
      m_description2(other.m_description2), m_description3(other.m_description3), m_userName(other.m_userName),
      m_morvUserId(other.m_morvUserId), m_morvUserName(other.m_morvUserName), m_dateAdded(other.m_dateAdded),
      m_dateTimeAdded(other.m_dateTimeAdded), m_dateTimeModified(other.m_dateTimeModified),
      m_fileSize(other.m_fileSize), m_fileSizeNumeric(other.m_fileSizeNumeric), m_dirty(other.m_dirty),
      m_toBeDeleted(other.m_toBeDeleted), m_toBeUnattached(other.m_toBeUnattached),
      m_localCopySaved(other.m_localCopySaved), m_locallyAttached(other.m_locallyAttached),
      m_toBeAttached(other.m_toBeAttached), m_toBeAttachedOld(other.m_toBeAttachedOld),
      m_dateAttachedInSeconds(other.m_dateAttachedInSeconds), m_attachedTo(other.m_attachedTo),
      m_entityKind(other.m_entityKind), m_entityType(other.m_entityType), m_entityIdent(other.m_entityIdent),
      m_title(other.m_title), m_attached(other.m_attached)
{
    standin::AccountOf(kRecords).Lend();
}

AttachmentRecord::~AttachmentRecord()
{
    standin::AccountOf(kRecords).TakeBack();
}

Util::Status AttachmentRecord::PersistWithContext(const AttachmentContext*, bool, bool)
{
    return standin::Fails("AttachmentRecord::PersistWithContext", m_docId) ? Util::Status::Failure()
                                                                           : Util::Status::Success();
}

Util::Status AttachmentRecord::PersistWithoutContext(bool)
{
    return standin::Fails("AttachmentRecord::PersistWithoutContext", m_docId) ? Util::Status::Failure()
                                                                              : Util::Status::Success();
}

int AttachmentRecord::GetUploadStatus() const
{
    return standin::Ask("AttachmentRecord::GetUploadStatus", m_docId).Or(0, -1);
}

const Util::TString& AttachmentRecord::GetRecordID() const
{
    return m_recordId;
}

void AttachmentRecord::SetRecordID(const Util::TString& text, const CBFunctor0&)
{
    m_recordId = text;
}

const Util::TString& AttachmentRecord::GetAttachedDocID() const
{
    return m_docId;
}

void AttachmentRecord::SetAttachedDocID(const Util::TString& text, const CBFunctor0&)
{
    m_docId = text;
}

const Util::TString& AttachmentRecord::GetUpdateID() const
{
    return m_updateId;
}

void AttachmentRecord::SetUpdateID(const Util::TString& text, const CBFunctor0&)
{
    m_updateId = text;
}

const Util::TString& AttachmentRecord::GetFileName() const
{
    return m_fileName;
}

void AttachmentRecord::SetFileName(const Util::TString& text, const CBFunctor0&)
{
    m_fileName = text;
}

const Util::TString& AttachmentRecord::GetName() const
{
    return m_name;
}

void AttachmentRecord::SetName(const Util::TString& text, const CBFunctor0&)
{
    m_name = text;
}

const Util::TString& AttachmentRecord::GetDescription1() const
{
    return m_description1;
}

void AttachmentRecord::SetDescription1(const Util::TString& text, const CBFunctor0&)
{
    m_description1 = text;
}

const Util::TString& AttachmentRecord::GetDescription2() const
{
    return m_description2;
}

void AttachmentRecord::SetDescription2(const Util::TString& text, const CBFunctor0&)
{
    m_description2 = text;
}

const Util::TString& AttachmentRecord::GetDescription3() const
{
    return m_description3;
}

void AttachmentRecord::SetDescription3(const Util::TString& text, const CBFunctor0&)
{
    m_description3 = text;
}

const Util::TString& AttachmentRecord::GetUserNameA() const
{
    return m_userName;
}

void AttachmentRecord::SetUserName(const Util::TString& text, const CBFunctor0&)
{
    m_userName = text;
}

const Util::TString& AttachmentRecord::GetMorvUserID() const
{
    return m_morvUserId;
}

void AttachmentRecord::SetMorvUserID(const Util::TString& text, const CBFunctor0&)
{
    m_morvUserId = text;
}

const Util::TString& AttachmentRecord::GetMorvUserName() const
{
    return m_morvUserName;
}

void AttachmentRecord::SetMorvUserName(const Util::TString& text, const CBFunctor0&)
{
    m_morvUserName = text;
}

DateType32 AttachmentRecord::GetDateAdded() const
{
    return m_dateAdded;
}

void AttachmentRecord::SetDateAdded(const DateType32& value)
{
    m_dateAdded = value;
}

const Util::TString& AttachmentRecord::GetDateTimeAdded() const
{
    return m_dateTimeAdded;
}

void AttachmentRecord::SetDateTimeAdded(const Util::TString& text, const CBFunctor0&)
{
    m_dateTimeAdded = text;
}

const Util::TString& AttachmentRecord::GetDateTimeModified() const
{
    return m_dateTimeModified;
}

void AttachmentRecord::SetDateTimeModified(const Util::TString& text, const CBFunctor0&)
{
    m_dateTimeModified = text;
}

const Util::TString& AttachmentRecord::GetFileSize() const
{
    return m_fileSize;
}

void AttachmentRecord::SetFileSize(const Util::TString& text, const CBFunctor0&)
{
    m_fileSize = text;
}

LONG AttachmentRecord::GetFileSizeNumeric() const
{
    return m_fileSizeNumeric;
}

void AttachmentRecord::SetFileSizeNumeric(LONG value)
{
    m_fileSizeNumeric = value;
}

bool AttachmentRecord::GetIsDirty() const
{
    return m_dirty;
}

void AttachmentRecord::SetIsDirty(bool value)
{
    m_dirty = value;
}

bool AttachmentRecord::GetIsToBeDeleted() const
{
    return m_toBeDeleted;
}

void AttachmentRecord::SetIsToBeDeleted(bool value)
{
    m_toBeDeleted = value;
}

bool AttachmentRecord::GetIsToBeUnattached() const
{
    return m_toBeUnattached;
}

void AttachmentRecord::SetIsToBeUnattached(bool value)
{
    m_toBeUnattached = value;
}

bool AttachmentRecord::GetIsLocalCopySaved() const
{
    return m_localCopySaved;
}

void AttachmentRecord::SetIsLocalCopySaved(bool value)
{
    m_localCopySaved = value;
}

int AttachmentRecord::GetIsLocallyAttached() const
{
    return m_locallyAttached ? 1 : 0;
}

void AttachmentRecord::SetIsLocallyAttached(bool value)
{
    m_locallyAttached = value;
}

bool AttachmentRecord::GetIsToBeAttached() const
{
    return m_toBeAttached;
}

void AttachmentRecord::SetIsToBeAttached(bool value)
{
    m_toBeAttached = value;
}

bool AttachmentRecord::GetIsToBeAttachedOld() const
{
    return m_toBeAttachedOld;
}

void AttachmentRecord::SetIsToBeAttachedOld(bool value)
{
    m_toBeAttachedOld = value;
}

const Util::TString& AttachmentRecord::GetDateAttachedInSeconds() const
{
    return m_dateAttachedInSeconds;
}

void AttachmentRecord::SetDateAttachedInSeconds(const Util::TString& text, const CBFunctor0&)
{
    m_dateAttachedInSeconds = text;
}

const Util::TString& AttachmentRecord::GetAttachedTo() const
{
    return m_attachedTo;
}

void AttachmentRecord::SetAttachedTo(const Util::TString& text, const CBFunctor0&)
{
    m_attachedTo = text;
}

short AttachmentRecord::GetEntityKind() const
{
    return m_entityKind;
}

void AttachmentRecord::SetEntityKind(short value)
{
    m_entityKind = value;
}

short AttachmentRecord::GetEntityType() const
{
    return m_entityType;
}

void AttachmentRecord::SetEntityType(short value)
{
    m_entityType = value;
}

LONG AttachmentRecord::GetEntityIdent() const
{
    return m_entityIdent;
}

void AttachmentRecord::SetEntityIdent(LONG value)
{
    m_entityIdent = value;
}

Util::TString AttachmentRecord::GetTitle() const
{
    return m_title;
}

void AttachmentRecord::SetTitle(const Util::TString& text, const CBFunctor0&)
{
    m_title = text;
}

bool AttachmentRecord::GetIsAttached() const
{
    return m_attached;
}

void AttachmentRecord::SetIsAttached(bool value)
{
    m_attached = value;
}

void AttachmentRecord::OpenDoc()
{
    standin::Record("AttachmentRecord::OpenDoc", m_docId, m_fileName);
}

void AttachmentRecord::SaveFileToDesktop(bool showMessage)
{
    standin::Record("AttachmentRecord::SaveFileToDesktop", m_docId, showMessage);
}

Util::Status AttachmentRecord::DeleteAttachmentRecord(bool, const AttachmentContext*)
{
    return standin::Fails("AttachmentRecord::DeleteAttachmentRecord", m_docId) ? Util::Status::Failure()
                                                                               : Util::Status::Success();
}

void AttachmentRecord::Clear()
{
    m_fileLink = m_docId = m_recordId = m_updateId = m_fileName = m_name = m_description1 = m_description2 =
        m_description3 = m_userName = m_morvUserId = m_morvUserName = m_dateTimeAdded = m_dateTimeModified =
            m_fileSize = m_dateAttachedInSeconds = m_attachedTo = m_title = Util::TString();
    m_dateAdded = DateType32();
    m_fileSizeNumeric = m_entityIdent = 0;
    m_entityKind = m_entityType = 0;
    m_dirty = m_toBeDeleted = m_toBeUnattached = m_localCopySaved = m_locallyAttached = m_toBeAttached =
        m_toBeAttachedOld = m_attached = false;
}

void AttachmentRecord::Init(AttachmentRecordForm*)
{
    Clear();
}

void AttachmentRecord::Init()
{
    Clear();
}

void AttachmentRecord::AllocateBinders(long long) {}

Util::TString AttachmentRecord::GetFileUrlFromVelmora()
{
    return BuildFileURLForDownload();
}

Util::TString AttachmentRecord::GenerateMultipartBoundary()
{
    return Util::TString("----MorvaneBoundary") + m_docId;
}

Util::TString AttachmentRecord::BuildMultipartAddRecordRequest()
{
    return GenerateMultipartBoundary() + "\r\n" + m_fileName;
}

Util::TString AttachmentRecord::BuildFileLink()
{
    return Util::TString("docs/") + m_docId;
}

Util::TString AttachmentRecord::BuildFileURLForDownload()
{
    return m_fileLink.IsEmpty() ? BuildFileLink() : m_fileLink;
}
