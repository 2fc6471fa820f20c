#pragma once

#include "platform/host/EditListLib/Element.h"
#include "platform/host/FeatureServicesLib/AttachmentMessage.h"

#include <memory>
#include <vector>

// A message that the host sends: addresses, subject, cover letter and attachments, which it owns.
class COutgoingMessage
{
public:
    COutgoingMessage(const COutgoingMessage&) = delete;
    COutgoingMessage& operator=(const COutgoingMessage&) = delete;
    // Destroys the attachments. A lock that it or they still hold is not released.
    virtual ~COutgoingMessage();

    // A copy of the list; the attachments stay the message's.
    std::vector<CAttachmentMessage*> GetAttachmentList() const;
    // Takes the attachment over.
    void AddAttachmentMessage(CAttachmentMessage* attachment);
    // Hands the attachment back to the caller; one that it does not have is left alone.
    void RemoveAttachmentMessage(CAttachmentMessage* attachment);

    Util::TString GetFromAddress() const { return m_from; }
    Util::TString GetTOAddress() const { return m_to; }
    Util::TString GetCCAddresses() const { return m_cc; }
    Util::TString GetBccAddresses() const { return m_bcc; }
    Util::TString GetSubjectLine() const { return m_subject; }
    Util::TString GetCoverLetter() const { return m_coverLetter; }
    Util::TString GetSalutation() const { return m_salutation; }
    Util::TString GetAlternateAddress() const { return m_alternateAddress; }
    // When its texts were last changed, in seconds since 1970.
    LONG GetEmailModifiedTimeStamp() const { return m_modified; }

    void SetFromAddress(const Util::TString& text, const CBFunctor0& changed);
    void SetTOAddress(const Util::TString& text, const CBFunctor0& changed);
    void SetCCAddresses(const Util::TString& text, const CBFunctor0& changed);
    void SetBccAddresses(const Util::TString& text, const CBFunctor0& changed);
    void SetSubjectLine(const Util::TString& text);
    void SetCoverLetter(const Util::TString& text);
    void SetAlternateAddress(const Util::TString& text);

protected:
    COutgoingMessage();

    // The stand-in's own access.
    friend struct MailMessageAccess;

    std::vector<std::unique_ptr<CAttachmentMessage>> m_attachments;
    Util::TString m_from;
    Util::TString m_to;
    Util::TString m_cc;
    Util::TString m_bcc;
    Util::TString m_subject;
    Util::TString m_coverLetter;
    Util::TString m_salutation;
    Util::TString m_alternateAddress;
    LONG m_modified = 0;
};
