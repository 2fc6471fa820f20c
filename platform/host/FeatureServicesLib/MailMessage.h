#pragma once

#include "platform/host/FeatureServicesLib/OutgoingMessage.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/SettingsLib/MessageTemplates.h"
#include "platform/host/ToolsLib/Locking.h"

#include <string>
#include <vector>

class CTransaction;
class CTransactionMessage;

// A file attached to a message by the user.
struct MailAttachedFile
{
    int number = 0;
    std::string path;
};

// A message template as the message keeps it, with the time its record was last changed (seconds since 1970).
struct MailTemplateRecord
{
    Util::TString name;
    Util::TString subject;
    Util::TString body;
    LONG timeStamp = 0;
};

// An outgoing e-mail of forms. It can hold the write locks of the transactions that it carries.
class CMailMessage : public COutgoingMessage
{
public:
    // A message of the transactions' forms, one attachment each. Null when a transaction cannot be read.
    static CMailMessage* Create(const std::vector<ULONG>& transactionIds, int attachmentType);
    // A message of one opened transaction, which stays the caller's.
    static CMailMessage* Create(CTransaction* transaction);
    // An empty message, for a request that needs none of its own. Null when none can be made.
    static CMailMessage* Create();

    // Sends it by the company's e-mail method. Not below 0 when it went.
    HRESULT Send();

    // Asks for the lock of each attachment's transaction and puts one status for each into `statuses`
    // (LockReturnInfoType::kGranted or the refusal). With `all`, it holds its lock only when every one was granted, and
    // gives back the others. Gives whether it holds its lock.
    bool Lock(LockReturnInfoType answer, std::vector<int>& statuses, bool all);
    bool IsLocked() const;
    // Does nothing when it holds none.
    void ReleaseLock();

    // Sends it by the e-mailing technique in use; the host asks the user what it needs to. Below 0 when it was not
    // sent. Each transaction that it carries is then marked as e-mailed.
    HRESULT Email();

    // Offers the customer's other contacts as recipients.
    virtual void ChooseFromMultipleCustomerContacts();
    // Whether the recipient is asked to confirm that it was read.
    void SetReturnReceipt(bool on) { m_returnReceipt = on; }

    Util::TString GetMessageTemplateName() const { return m_templateName; }
    void SetMessageTemplateName(const Util::TString& name) { m_templateName = name; }
    // The company's templates, the caller's to destroy. Null when they cannot be read.
    static CMessageTemplateList* GetMessageTemplates();

    // What the mail editor shows about paying an invoice online.
    int GetEInvoicePaymentInfoForEmailUI(CTransactionMessage* attachment) const;
    void AddEInvoiceLinkToCoverletter(CTransactionMessage* attachment, std::string& body,
                                      const std::string& link) const;
    // Below 0 when the text cannot be converted.
    static HRESULT ConvertHTMLToPlainText(const std::string& html, std::string& plain);
    // Offers the addresses that are new to the customer's contacts.
    void ProcessNewEmailsInToField(const Util::TString& addresses);

    // The send-forms outbox.
    // Readies the message to be listed: with `refresh`, its texts are read again from its forms.
    void PrepareForOutbox(bool refresh);
    // Drops the addresses that are not valid.
    void CheckEmailAddrs();
    // Applies the company's templates that fit the message's forms; `mode` 0 keeps what the user typed.
    void ApplyAllMessageTemplates(int mode);
    // Both add to the attached-file list: the forms' own files, and the documents attached to their transactions.
    void GetAttachedTxnsFiles();
    void GetAttachedDocsFromTxnContext();
    // The customer or job that receives the message; not valid when there is none.
    CName GetReceiverEntity() const;
    Util::TString GetCustomerMainEmailAddress() const { return m_customerMainEmail; }
    void SetCustomerMainEmailAddress(const Util::TString& text, const CBFunctor0& changed);

    // Sends the texts at once, without showing them first. Below 0 when it fails.
    HRESULT SendBulkWithoutPreview(Util::TString first, Util::TString second, Util::TString third, Util::TString fourth,
                                   const Util::TString& fifth);
    // Asks the user for the e-mail password when the method needs one. Below 0 when it fails or the user cancels.
    HRESULT PromptPasswordIfRequired();

    std::vector<MailAttachedFile> m_attachedFiles;
    std::vector<MailTemplateRecord> m_templates;
    bool m_isEInvoice = false;
    std::string m_eInvoiceLink;
    bool m_returnReceipt = false;

    ~CMailMessage() override;

protected:
    CMailMessage();

private:
    Util::TString m_templateName;
    Util::TString m_customerMainEmail;
    std::vector<std::string> m_locks;
};
