/*
 * Builds e-mail messages around transaction forms, locks those transactions and marks them as
 * e-mailed when the message goes out. A message owns its attachments. A transaction attachment
 * keeps a copy of the record from when it was made, while sending finds the transaction again by
 * record number and changes the stored one. A lock can be held by a single attachment or by the
 * whole message, each keeping its own note of it, and neither destructor releases it, so callers
 * release before they delete. Methods that can fail test for that before they change anything.
 */
#include "platform/host/FeatureServicesLib/MailMessage.h"

#include "platform/host/FeatureServicesLib/EInvoiceManager.h"
#include "platform/host/FeatureServicesLib/SendFormsMessageHelper.h"
#include "platform/host/FeatureServicesLib/TransactionMessage.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/TransactionsLib/CTransaction.h"
#include "standin/control/Calls.h"
#include "standin/control/Clock.h"
#include "standin/control/Ledger.h"
#include "standin/control/ListStore.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "standin/control/Mail.h"
#include "standin/control/Transactions.h"

#include <algorithm>

using namespace standin;

struct CTransactionMessage::State
{
    // A copy, so later changes to the stored transaction do not show in the message's amount, date
    // or number.
    TransactionRecord record;
    // Has a value exactly while this attachment holds the lock; the text is the name needed to
    // release it.
    std::optional<std::string> lock;
    Loan loan{kAttachments};
};

namespace {

// The forms that a message can carry, by their transaction's type; any other type is a statement.
struct FormKind
{
    TViewType type;
    const char* word;
    int formType;
};

constexpr FormKind kFormKinds[] = {
    {TViewType::Invoice, "Invoice", CAttachmentMessage::kFormType_Invoice},
    {TViewType::SalesReceipt, "Sales Receipt", CAttachmentMessage::kFormType_CashReceipt},
    {TViewType::CreditMemo, "Credit Memo", CAttachmentMessage::kFormType_CreditMemo},
    {TViewType::ReceivePayment, "Payment", CAttachmentMessage::kFormType_PayReceipt},
    {TViewType::Estimate, "Estimate", CAttachmentMessage::kFormType_Estimate},
    {TViewType::SalesOrder, "Sales Order", CAttachmentMessage::kFormType_SalesOrder},
};
constexpr FormKind kStatement{TViewType::None, "Statement", CAttachmentMessage::kFormType_Statement};

const FormKind& KindOf(TViewType type)
{
    const auto found = std::ranges::find(kFormKinds, type, &FormKind::type);
    // Both results lie in static tables, so the reference stays valid for the whole run.
    return found != std::end(kFormKinds) ? *found : kStatement;
}

// Builds the same name as CMailMessage::Lock does, so an attachment's lock and a message's lock on
// one transaction mean the same resource.
std::string LockOf(const TransactionRecord& record)
{
    return TransactionLock(record.recNum, record.type);
}

// The caller owns the result. Only the record is given here; the member defaults leave the lock
// empty and set up the loan.
CTransactionMessage* MessageOf(const TransactionRecord& record)
{
    return new CTransactionMessage(std::make_unique<CTransactionMessage::State>(CTransactionMessage::State{record}));
}

std::string AddressOf(int name)
{
    // The list is asked first, so InList is only used for a name that exists; any other number
    // gives an empty address.
    const EdListEntry* entry = ListStore::Of(EdListTypeType::Names).Find(name);
    return entry ? InList<NameRecord>(name).email : std::string();
}

} // namespace

// Walks the text once, copying characters and skipping each tag from its opening to its closing
// bracket. Only the two exact line-break spellings tested below become a newline; other tags
// vanish, a self-closed break included. Entities are not decoded.
std::string standin::PlainTextOf(const std::string& html)
{
    std::string plain;
    for (std::size_t at = 0; at < html.size();)
    {
        const std::size_t end = html[at] == '<' ? html.find('>', at) : std::string::npos;
        // Reached for an ordinary character and also for an opening bracket that is never closed.
        // Both are copied, so a lone "less than" sign does not swallow the rest of the text.
        if (end == std::string::npos)
        {
            plain += html[at++];
            continue;
        }
        const std::string_view tag(html.data() + at, end + 1 - at);
        if (tag == "<br>" || tag == "<BR>")
            plain += '\n';
        at = end + 1;
    }
    return plain;
}

EMailingTechnique GetEMailingTechnique(bool ask)
{
    return Ask("GetEMailingTechnique", ask).Or(The<Mail>().technique);
}

std::string AttachmentNameVisitor::GetAttachmentName(const CTransactionMessage& message) const
{
    // Looked up afresh rather than read from the message's copy. Invoice 1001 gives "Invoice
    // 1001.pdf", and if the transaction is gone the number is left out: "Invoice .pdf".
    const auto stored = FindTransaction(message.GetMasterRecordNumber(), message.GetTransactionType());
    return std::string(KindOf(message.GetTransactionType()).word) + " " + (stored ? stored->number : "") + ".pdf";
}

CAttachmentMessage::CAttachmentMessage(Util::TString name) : m_name(std::move(name)) {}

CAttachmentMessage::~CAttachmentMessage() = default;

Util::TString CAttachmentMessage::GetAttachmentName() const
{
    return m_name;
}

void CAttachmentMessage::OpenForViewing()
{
    Record("CAttachmentMessage::OpenForViewing", GetAttachmentName());
}

int CAttachmentMessage::GetFormType() const
{
    return 0;
}

bool CAttachmentMessage::IsSentAsPDF() const
{
    return Ask("CAttachmentMessage::IsSentAsPDF").Or(The<Mail>().formsAsPdf);
}

Util::TString CAttachmentMessage::GetReferenceText() const
{
    return m_name;
}

// Gives null on failure, otherwise a new message that the caller owns.
CTransactionMessage* CTransactionMessage::Create(CTransaction* transaction)
{
    if (Fails("CTransactionMessage::Create", transaction->GetRecNum()))
        return nullptr;
    return MessageOf(transaction->Record());
}

CTransactionMessage::CTransactionMessage(std::unique_ptr<State> state) : m_state(std::move(state)) {}

// A lock still held is the caller's fault, which the ledger shows.
CTransactionMessage::~CTransactionMessage() = default;

ULONG CTransactionMessage::GetMasterRecordNumber() const
{
    return m_state->record.recNum;
}

TViewType CTransactionMessage::GetTransactionType() const
{
    return m_state->record.type;
}

BalType CTransactionMessage::GetAmount() const
{
    return m_state->record.amount;
}

DateType32 CTransactionMessage::GetDate() const
{
    return m_state->record.date;
}

int CTransactionMessage::GetReceiverRecNum() const
{
    return m_state->record.name;
}

Util::TString CTransactionMessage::GetAttachmentName() const
{
    return m_visitor ? Util::TString(m_visitor->GetAttachmentName(*this)) : Util::TString("Form.pdf");
}

int CTransactionMessage::GetFormType() const
{
    return KindOf(m_state->record.type).formType;
}

Util::TString CTransactionMessage::GetReferenceText() const
{
    return m_state->record.number;
}

// Locking again while the lock is held succeeds without acquiring it twice, so one ReleaseLock is
// enough. The answer goes only to AcquireLock, so this method leaves it as it was when the call
// fails early or the lock is already held.
bool CTransactionMessage::Lock(LockReturnInfoType* answer)
{
    if (Fails("CTransactionMessage::Lock", GetMasterRecordNumber()))
        return false;
    if (m_state->lock)
        return true;
    if (!AcquireLock(LockOf(m_state->record), answer))
        return false;
    // Set only after the lock is granted, so ReleaseLock never gives up a lock that this
    // attachment did not get.
    m_state->lock = LockOf(m_state->record);
    return true;
}

bool CTransactionMessage::IsLocked() const
{
    return m_state->lock.has_value();
}

void CTransactionMessage::ReleaseLock()
{
    Note("CTransactionMessage::ReleaseLock", GetMasterRecordNumber());
    // The exchange empties the member as it takes the name out, so a second call releases nothing.
    // The namespace prefix is needed because the bare name would find this method.
    if (m_state->lock)
        standin::ReleaseLock(*std::exchange(m_state->lock, {}));
}

// Takes ownership, so the visitor must come from new and must not be given to a second message.
// Null brings back the name "Form.pdf".
void CTransactionMessage::SetAttachmentNameVisitor(AttachmentNameVisitorBase* visitor)
{
    m_visitor.reset(visitor);
}

COutgoingMessage::COutgoingMessage() = default;

COutgoingMessage::~COutgoingMessage() = default;

// The pointers are only borrowed: the message still owns the attachments, and a pointer is good
// until its attachment is removed and deleted or the message goes away.
std::vector<CAttachmentMessage*> COutgoingMessage::GetAttachmentList() const
{
    std::vector<CAttachmentMessage*> list;
    for (const auto& attachment : m_attachments)
        list.push_back(attachment.get());
    return list;
}

// Takes ownership of the attachment, which must not be null because its name is read for the
// record.
void COutgoingMessage::AddAttachmentMessage(CAttachmentMessage* attachment)
{
    Record("COutgoingMessage::AddAttachmentMessage", attachment->GetAttachmentName());
    m_attachments.emplace_back(attachment);
}

// Hands ownership back to the caller, who must then delete the attachment. One that the message
// does not hold is left alone.
void COutgoingMessage::RemoveAttachmentMessage(CAttachmentMessage* attachment)
{
    Note("COutgoingMessage::RemoveAttachmentMessage");
    const auto found = std::find_if(m_attachments.begin(), m_attachments.end(),
                                    [&](const auto& held) { return held.get() == attachment; });
    if (found == m_attachments.end())
        return;
    // Must come before the erase, which would otherwise delete the attachment that the caller
    // still uses.
    static_cast<void>(found->release());
    m_attachments.erase(found);
}

// Only stores the text; neither this setter nor the next three call the functor.
void COutgoingMessage::SetFromAddress(const Util::TString& text, const CBFunctor0&)
{
    m_from = text;
}

void COutgoingMessage::SetTOAddress(const Util::TString& text, const CBFunctor0&)
{
    m_to = text;
}

void COutgoingMessage::SetCCAddresses(const Util::TString& text, const CBFunctor0&)
{
    m_cc = text;
}

void COutgoingMessage::SetBccAddresses(const Util::TString& text, const CBFunctor0&)
{
    m_bcc = text;
}

void COutgoingMessage::SetSubjectLine(const Util::TString& text)
{
    m_subject = text;
}

void COutgoingMessage::SetCoverLetter(const Util::TString& text)
{
    m_coverLetter = text;
}

void COutgoingMessage::SetAlternateAddress(const Util::TString& text)
{
    m_alternateAddress = text;
}

// Each message keeps the company's templates and starts from the first of them.
CMailMessage::CMailMessage()
{
    // Balanced by TakeBack in the destructor, so each message must be deleted for the account to
    // come out even.
    AccountOf(kMailMessages).Lend();
    const auto& mail = The<Mail>();
    m_from = mail.from;
    // Copies, so later changes to the company's templates reach this message only through
    // ApplyAllMessageTemplates.
    for (const auto& stored : mail.templates)
        m_templates.push_back({stored.name, stored.subject, stored.body, stored.timeStamp});
    // Without templates the name, subject and cover letter stay empty, and front() is not called
    // on an empty list.
    if (!mail.templates.empty())
    {
        m_templateName = mail.templates.front().name;
        m_subject = mail.templates.front().subject;
        m_coverLetter = mail.templates.front().body;
    }
    m_modified = static_cast<LONG>(Now());
}

CMailMessage::~CMailMessage()
{
    AccountOf(kMailMessages).TakeBack();
}

// Finds all the transactions before it makes the message, so one unknown id gives null with
// nothing half built to clean up. An empty list is allowed and gives a message with no attachments
// and no recipient. The attachment type only goes into the recorded call.
CMailMessage* CMailMessage::Create(const std::vector<ULONG>& transactionIds, int attachmentType)
{
    if (Fails("CMailMessage::Create", static_cast<int>(transactionIds.size()), attachmentType))
        return nullptr;
    std::vector<StoredTransaction> stored;
    for (const ULONG id : transactionIds)
        if (const auto found = FindTransaction(id))
            stored.push_back(found);
        else
            return nullptr;
    auto* message = new CMailMessage;
    for (const auto& record : stored)
        message->m_attachments.emplace_back(MessageOf(*record));
    // The first transaction alone decides the recipient: for ids 7 and 9 the message goes to the
    // name on 7, whoever 9 belongs to.
    if (!stored.empty())
        message->m_to = AddressOf(stored.front()->name);
    return message;
}

// Stamps the stored transactions with the current time and takes them off the list of those still
// to be e-mailed.
HRESULT CMailMessage::Email()
{
    if (Fails("CMailMessage::Email", static_cast<int>(m_attachments.size())))
        return E_FAIL;
    // Attachments that are not transaction forms, and forms whose transaction no longer exists,
    // are passed over and do not turn the result into a failure.
    for (const auto& attachment : m_attachments)
        if (const auto* form = dynamic_cast<const CTransactionMessage*>(attachment.get()))
            if (FindTransaction(form->GetMasterRecordNumber(), form->GetTransactionType()))
                ChangeTransaction(
                    form->GetMasterRecordNumber(),
                    [](TransactionRecord& record) {
                        record.emailed = static_cast<ULONG>(Now());
                        record.toBeEmailed = false;
                    },
                    form->GetTransactionType());
    return S_OK;
}

// Works from the given transaction's own record and does not look it up in the store, unlike the
// overload that takes ids.
CMailMessage* CMailMessage::Create(CTransaction* transaction)
{
    if (Fails("CMailMessage::Create", transaction->GetRecNum()))
        return nullptr;
    auto* message = new CMailMessage;
    message->m_attachments.emplace_back(MessageOf(transaction->Record()));
    message->m_to = AddressOf(transaction->Record().name);
    return message;
}

// Tries to lock every attached transaction and adds one status for each. Take two forms with the
// second refused: if all is set, the first lock is given back and the result is false; if not, the
// first is kept and the result is true. The statuses read granted, then refused, in both cases, so
// with all set a granted status does not prove that the lock is still held.
bool CMailMessage::Lock(LockReturnInfoType answer, std::vector<int>& statuses, bool all)
{
    if (Fails("CMailMessage::Lock", all))
        return false;
    // Any lock already held counts as success; nothing more is tried and no statuses are added.
    if (IsLocked())
        return true;
    bool refused = false;
    for (CAttachmentMessage* attachment : GetAttachmentList())
    {
        const auto* transaction = dynamic_cast<CTransactionMessage*>(attachment);
        if (!transaction)
            continue;
        const auto resource = TransactionLock(transaction->GetMasterRecordNumber(), transaction->GetTransactionType());
        // A fresh copy for each form, so the reply to one refusal does not carry over into the
        // next request. The caller's own answer is passed by value and never changes.
        LockReturnInfoType reply = answer;
        if (AcquireLock(resource, &reply))
        {
            m_locks.push_back(resource);
            statuses.push_back(static_cast<int>(LockReturnInfoType::kGranted));
        }
        else
        {
            refused = true;
            statuses.push_back(static_cast<int>(reply.status));
        }
    }
    if (refused && all)
        ReleaseLock();
    // False as well for a message without transaction forms, since there was nothing to lock.
    return IsLocked();
}

bool CMailMessage::IsLocked() const
{
    return !m_locks.empty();
}

void CMailMessage::ReleaseLock()
{
    Note("CMailMessage::ReleaseLock");
    // The list is emptied before the loop starts, so the message already counts as unlocked and a
    // repeated call releases nothing.
    for (const auto& resource : std::exchange(m_locks, {}))
        standin::ReleaseLock(resource);
}

void CMailMessage::ChooseFromMultipleCustomerContacts()
{
    Record("CMailMessage::ChooseFromMultipleCustomerContacts");
}

// Built from the company's templates as they are now, not from the copies this message took. The
// caller owns the list; null means failure.
CMessageTemplateList* CMailMessage::GetMessageTemplates()
{
    if (Fails("CMailMessage::GetMessageTemplates"))
        return nullptr;
    std::vector<CMessageTemplateData> templates;
    for (const auto& stored : The<Mail>().templates)
        templates.emplace_back(stored.name, stored.subject, stored.body, stored.id, stored.isDefault);
    return new CMessageTemplateList(std::move(templates));
}

int CMailMessage::GetEInvoicePaymentInfoForEmailUI(CTransactionMessage* attachment) const
{
    const auto invoice = FindTransaction(attachment->GetMasterRecordNumber(), attachment->GetTransactionType());
    // Stays 0 unless the transaction is still in the store and is marked to be paid online.
    const int info = invoice && invoice->payOnline ? The<Mail>().onlinePaymentInfo : 0;
    return Ask("CMailMessage::GetEInvoicePaymentInfoForEmailUI", attachment->GetMasterRecordNumber()).Or(info);
}

void CMailMessage::AddEInvoiceLinkToCoverletter(CTransactionMessage* attachment, std::string& body,
                                                const std::string& link) const
{
    Record("CMailMessage::AddEInvoiceLinkToCoverletter", attachment->GetMasterRecordNumber(), link);
    // Only the caller's text gets the link, on a line of its own; the message's stored cover
    // letter does not change.
    body += "\n" + link;
}

// On failure the output text is left as it was.
HRESULT CMailMessage::ConvertHTMLToPlainText(const std::string& html, std::string& plain)
{
    if (Fails("CMailMessage::ConvertHTMLToPlainText"))
        return E_FAIL;
    plain = PlainTextOf(html);
    return S_OK;
}

void CMailMessage::ProcessNewEmailsInToField(const Util::TString& addresses)
{
    Record("CMailMessage::ProcessNewEmailsInToField", addresses);
}

bool SendFormsMessageHelper::IsChooseFromMutipleCustomerContactEnble()
{
    return Ask("SendFormsMessageHelper::IsChooseFromMutipleCustomerContactEnble")
        .Or(The<Mail>().chooseFromMultipleContacts);
}

bool SendFormsMessageHelper::IsEmailEnhancementUsabilityEnabled()
{
    return Ask("SendFormsMessageHelper::IsEmailEnhancementUsabilityEnabled").Or(The<Mail>().emailEnhancementUsability);
}

bool SendFormsMessageHelper::IsDefaultTxnEmailFromContactsEnabled()
{
    return Ask("SendFormsMessageHelper::IsDefaultTxnEmailFromContactsEnabled").Or(The<Mail>().defaultEmailFromContacts);
}

void SendFormsMessageHelper::TrackingForMultipleCustomerContacts(CMailMessage*, bool sent)
{
    Record("SendFormsMessageHelper::TrackingForMultipleCustomerContacts", sent);
}

void SendFormsMessageHelper::TrackingForEmailEnhancementUsability(CMailMessage*)
{
    Record("SendFormsMessageHelper::TrackingForEmailEnhancementUsability");
}

bool CEInvoiceManager::IsEmailTextFormatPlainTextForInvoice(CTransactionMessage* attachment)
{
    return Ask("CEInvoiceManager::IsEmailTextFormatPlainTextForInvoice", attachment->GetMasterRecordNumber())
        .Or(The<Mail>().plainTextInvoices);
}

// Stamps the transactions as e-mailed. It finds them by record number alone and leaves toBeEmailed
// unchanged, whereas Email also matches the type and clears that mark.
HRESULT CMailMessage::Send()
{
    // Gathered before the failure test because their count is part of the recorded call.
    std::vector<ULONG> sent;
    for (CAttachmentMessage* attachment : GetAttachmentList())
        if (const auto* transaction = dynamic_cast<CTransactionMessage*>(attachment))
            sent.push_back(transaction->GetMasterRecordNumber());
    if (Fails("CMailMessage::Send", GetTOAddress(), static_cast<int>(sent.size())))
        return E_FAIL;
    // A transaction deleted since the message was made is skipped, and the send still succeeds.
    for (const ULONG recNum : sent)
        if (FindTransaction(recNum))
            ChangeTransaction(recNum, [](TransactionRecord& record) { record.emailed = static_cast<ULONG>(Now()); });
    return S_OK;
}

int GetMAPIClient(bool ask)
{
    return standin::Ask("GetMAPIClient", ask).Or(1, 4);
}
