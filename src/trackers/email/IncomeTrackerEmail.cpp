// The income tracker's e-mail: the batch window's messages per customer, their addresses and attachments, the e-mail
// of one transaction, and the company's and a customer's addresses.

#include "platform/host/AppServicesLib/BatchTxnMode.h"
#include "platform/host/AppServicesLib/SingleUserOnly.h"
#include "platform/host/AppServicesLib/System.h"
#include "platform/host/FeatureServicesLib/EmailingTechnique.h"
#include "platform/host/FeatureServicesLib/MailMessage.h"
#include "platform/host/FeatureServicesLib/MessageOutBox.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/SettingsLib/CDynamicPrefs.h"
#include "platform/host/ToolsLib/DataIni.h"
#include "platform/host/UtilitiesLib/PrivateProfile.h"
#include "platform/host/UtilitiesLib/StringFunctions.h"
#include "platform/interop/MoneyBarEmail.h"
#include "src/email/batch/BatchArray.h"
#include "src/email/batch/MailMessagesPerCustomer.h"
#include "src/email/info/EmailInfo.h"
#include "src/foundation/Guard.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Transactions.h"
#include "src/foundation/WriteLock.h"
#include "src/payments/centre/CentreCommands.h"
#include "src/trackers/common/HostMessages.h"
#include "src/trackers/common/PaymentReceiptTemplate.h"
#include "src/trackers/email/AttachmentReply.h"
#include "tessara/trackers.h"

#include <cstring>
#include <new>
#include <optional>
#include <string_view>

namespace {

constexpr Util::LogKind kSevere{5, 5};

constexpr int kCompanyEmailFeature = 30;
constexpr int kCompanyEmailLockFailure = 34;
// A customer's changed record is written, notified and committed in one call.
constexpr int kCustomerWriteFlags = kWriteAndNotify | kWriteAndCommit;
constexpr std::size_t kEmailBufferSize = 1024;

ConsolidatedEmailStore& Store()
{
    return ConsolidatedEmailStore::Instance();
}

// The window's one document of addresses, rewritten by each request.
EmailInfoXmlHolder& AddressDocument()
{
    // Made at first use and kept between requests, so each request has to begin with Create.
    static EmailInfoXmlHolder holder;
    return holder;
}

// The batch mode lasts as long as this, however the request ends.
struct BatchMode
{
    BatchMode() { SetBatchTxnMode(true); }
    BatchMode(const BatchMode&) = delete;
    BatchMode& operator=(const BatchMode&) = delete;
    // The mode is switched off rather than put back to what it was, so two of these must not be
    // nested.
    ~BatchMode() { SetBatchTxnMode(false); }
};

// Adds one entry to the open document for one selection. The addresses are worked out for all its
// transactions together, while the entry carries only the first transaction's number.
void WriteAddresses(EmailInfoXmlHolder& holder, UEmailCNativeTransaction& selection)
{
    EmailInfoXml::OpenInfo(holder);
    const BatchArray ids(selection.transactionIds, VT_I4);
    static_cast<void>(BatchArray(selection.kinds, VT_BSTR));
    const EmailInfo info = BuildEmailInfoForTransactions(selection);
    EmailInfoXml::AddRecNum(holder, ids.Number(0));
    EmailInfoXml::AddToAddress(holder, info.GetToAddress());
    EmailInfoXml::AddFromAddress(holder, info.GetFromAddress());
    EmailInfoXml::AddCCAddress(holder, info.GetCCAddress());
    EmailInfoXml::AddBCCAddress(holder, info.GetBCCAddress());
    EmailInfoXml::AddSalutation(holder, info.GetSalutation());
    EmailInfoXml::AddAltAddress(holder, info.GetAltAddress());
    EmailInfoXml::CloseInfo(holder);
}

} // namespace

TESSARA_EXPORT void AcceptMorvMoneyBarEmailCSubscriptions()
{
    MorvMoneyBarEmailModelInterface::AcceptMorvMoneyBarEmailCSubscriptions(OnCentreExecuteMorvCommand);
    MorvMoneyBarEmailModelInterface::InitMorvMoneyBarEmailCModelViewEvents();
}

TESSARA_EXPORT void InitConsolidatedEmail()
{
    Store().Init();
    // The web mail ids are needed for that technique alone, so they are loaded only when it is the
    // current one.
    if (GetEMailingTechnique(false) == EMailingTechnique::WebMail)
        LoadWebMailIds(GetWebMailIdList());
}

TESSARA_EXPORT void ConcludeConsolidatedEmail()
{
    Store().Conclude();
}

// The result is the store's own answer; an exception is reported and gives false.
TESSARA_EXPORT bool AddTransactionToMailMessage(int customer, int transaction, wchar_t* kind)
{
    return Guarded(false, Complaint("Unable to add the transaction to the customer's message"), [&] {
        // The record starts as not locked and not tried, before the store is given it to work
        // with.
        ConsolidatedEmailStore::LockRecord lock{kNoLock, kLockNotTried};
        // The store gets a pointer to this local callback, which is valid only during the call.
        const ConsolidatedEmailStore::LockErrorCallback onLockError = ConsolidatedEmailStore::OnSendLockError;
        return Store().AddTransactionToMailMessage(customer, transaction, kind, lock, &onLockError);
    });
}

TESSARA_EXPORT bool RemoveTransactionFromMailMessage(int customer, int transaction, wchar_t* kind)
{
    return Guarded(false, Complaint("Unable to take the transaction out of the customer's message"),
                   [&] { return Store().RemoveTransactionFromMailMessage(customer, transaction, kind); });
}

TESSARA_EXPORT void AffectTransactions(UEmailCNativeTransaction* selection, int add)
{
    if (!selection)
        return;
    Guarded(Complaint("Unable to change the batch's messages"), [&] {
        // Any value but zero adds the selection; zero takes it out.
        if (add)
            Store().AddNTransactionsToMailMessage(*selection);
        else
            Store().RemoveNTransactionsFromMailMessage(*selection);
    });
}

TESSARA_EXPORT void RemoveMailMessage(int customer)
{
    Store().Remove(customer);
}

// The list is lent, not copied: it stays the store's, and the caller must not delete it.
TESSARA_EXPORT ConsolidatedEmailStore::MailMessageList* GetMailMessage(int customer)
{
    // The store keeps no customer without messages: an empty list is one that it does not hold.
    ConsolidatedEmailStore::MailMessageList& messages = Store().Get(customer);
    return messages.empty() ? nullptr : &messages;
}

// Builds one document with an entry for each selection and forwards it to the window. True means
// that the whole document was forwarded; an exception on the way is logged as severe and gives
// false, with nothing sent if it came before the last step. A collection with a count of zero
// still forwards a document, one without entries.
TESSARA_EXPORT bool GetEmailInfoFrom(UEmailCNativeTransactionCollection* collection)
{
    if (!collection)
        return false;
    const Complaint severe = Complaint(LogFormat("Tessara function GetEmailInfoFrom encountered a severe error %s"),
                                       "Tessara function GetEmailInfoFrom encountered a severe error")
                                 .As(kSevere);
    return Guarded(false, severe, [&] {
        // Declared first, so it ends last: the batch mode covers the building, the conversion and
        // the forwarding.
        const BatchMode batch;
        EmailInfoXmlHolder& holder = AddressDocument();
        EmailInfoXml::Create(holder);
        for (int index = 0; index < collection->count; ++index)
            WriteAddresses(holder, collection->records[index]);
        EmailInfoXml::CloseCollection(holder);
        // The host's conversion, whose failure is reported as the standard one.
        const Bstr addresses(Util::AllocBSTRFromString(BufferToTString(holder).c_str()));
        // A null string becomes an exception here so that it takes the same path as other
        // failures, logged and answered with false.
        if (!addresses)
            throw std::bad_alloc();
        // The string is still owned here and is freed when this block ends.
        MorvMoneyBarEmailModelInterface::Forward(addresses.Get());
        return true;
    });
}

// Asks the window which attachment was clicked, then opens the one that the store holds for that
// customer and transaction. A null reply, or a pair that the store cannot find, opens nothing.
TESSARA_EXPORT void OnDoubleClickBatchEmailAttachment(int index, const char* text)
{
    const Bstr reply(
        MorvMoneyBarEmailModelInterface::OnDoubleClickBatchEmailAttachment(index, ToBstrOrNull(text).Get()));
    if (!reply)
        return;
    // The reader leaves a number alone when the reply lacks it, so -1 stays for a missing one. A
    // reply with RecNum 12 and TxnId 345 looks up transaction 345 of customer 12.
    int customer = -1;
    int transaction = -1;
    ProcessXmlForOpeningAttachment(ToNarrow(reply.Get()).c_str(), customer, transaction);
    // A transaction that the customer's messages lack is no attachment to open.
    CAttachmentMessage* attachment = Guarded<CAttachmentMessage*>(
        nullptr, Silently, [&] { return Store().GetAttachmentMessagePtr(customer, transaction); });
    if (attachment)
        attachment->OpenForViewing();
}

TESSARA_EXPORT char* GetMoneyBarEmailCSelectedTransactionDetails(int index)
{
    const Bstr details(MorvMoneyBarEmailModelInterface::GetMoneyBarEmailCSelectedTransactionDetails(index));
    // The string from the window is freed on return, so the caller gets a copy of its own to free.
    return FreeStoreCopy(ToNarrow(details.Get()));
}

TESSARA_EXPORT void EmailBatchInvoices(std::vector<int>* recNums)
{
    CMessageOutBoxView::ShowEmail(recNums);
}

// E-mails a single transaction by way of a mail message made from it. It stops early when the
// transaction cannot be opened or another user has changed or deleted it, since the message would
// be made from outdated data.
TESSARA_EXPORT void EmailIndividualTransaction(int recNum)
{
    const OpenedTransaction<> transaction = OpenTransaction(static_cast<ULONG>(recNum));
    if (!transaction)
        return WarnUnavailable();
    if (WarnIfChangedElsewhere(*transaction.Get()))
        return;
    // Optional because only a received payment needs the receipt template; other types leave the
    // current one alone.
    std::optional<PaymentReceiptTemplate> receipt;
    if (transaction.Get()->GetViewType() == TViewType::ReceivePayment)
        receipt.emplace();
    // No message may come back, and then nothing is sent.
    const std::unique_ptr<CMailMessage> message(CMailMessage::Create(transaction.Get()));
    if (message)
        static_cast<void>(message->Email());
    // Locals end in reverse order, so without this the message would be destroyed before the old
    // template is back. If sending throws, the optional's own destructor still restores it.
    receipt.reset();
}

TESSARA_EXPORT int GetEmailPreference()
{
    return static_cast<int>(GetEMailingTechnique(false));
}

// MAPI has its own entry in the file and a larger default, 25 against 2 for the other techniques.
TESSARA_EXPORT int GetEmailMaxFileSize()
{
    const bool mapi = GetEMailingTechnique(false) == EMailingTechnique::Mapi;
    return static_cast<int>(_UtilGetPrivateProfileInt("MISC", mapi ? "MAPIMAXEMAILFILESIZE" : "MAXEMAILFILESIZE",
                                                      mapi ? 25 : 2, GetMorvDataIniFileName()));
}

TESSARA_EXPORT char* GetCompanyEmailID()
{
    const CDynamicPrefs* preferences = GetPDynPrefs();
    // Without preferences the caller still gets a text, an empty one.
    return TaskCopy(preferences ? preferences->GetEmailAddress() : Util::TString());
}

TESSARA_EXPORT char* GetCompanyWebsite()
{
    const CDynamicPrefs* preferences = GetPDynPrefs();
    return TaskCopy(preferences ? preferences->GetWebSiteAddress() : Util::TString());
}

// Sets the company's address in the dynamic preferences. In multi-user mode the host must first
// allow the single-user feature; false means that it refused or that there are no preferences.
TESSARA_EXPORT bool SetCompanyEmailID(const char* text)
{
    if (MultiUserMode())
    {
        const LONG answer = ASingleUserOnlyFeature::CheckSUOnlyFeatureAvailability(kCompanyEmailFeature);
        // A negative answer is a refusal, and the same number goes to the message so that it can
        // tell the reason.
        if (answer < 0)
        {
            ShowSUOLockFailureMessage(kCompanyEmailLockFailure, answer);
            return false;
        }
    }
    CDynamicPrefs* preferences = GetPDynPrefs();
    if (!preferences)
        return false;
    // A null text is stored as an empty address, which clears the old one.
    preferences->SetEmailAddress(Util::TString(text ? text : ""));
    return true;
}

// Changes a customer's address under a write lock and saves the record. False means that the lock
// was not had, in which case nothing was changed, or that the write failed.
TESSARA_EXPORT bool SetEmailIdForCustomer(int customer, const char* email)
{
    CName name(customer, FeatureType::Read);
    LockReturnInfoType answer{kNoLock};
    // Declared after the name, the lock is held through the write and let go before the name
    // itself ends.
    const WriteLock<CName> lock = TakeWriteLock(name, answer);
    if (!lock)
        return false;
    // The host's field holds no more than a buffer of this size.
    char address[kEmailBufferSize] = {};
    // At most 1023 characters are copied. strncpy adds no terminator to a longer text, so the last
    // byte of the zeroed buffer has to stay untouched.
    std::strncpy(address, email ? email : "", kEmailBufferSize - 1);
    static_cast<void>(name.SetEmail(address, CBFunctor0{}));
    return name.WriteToDisk(kCustomerWriteFlags);
}

// Splits the text at each '%' and appends a number for each piece, keeping what the vector already
// holds. "12%345" adds 12 and 345; a '%' at the very end adds nothing more, since the rest is then
// empty.
TESSARA_EXPORT void ConvertStringArrToIntArr(const char* text, std::vector<int>* numbers)
{
    if (!text || !numbers)
        return;
    for (std::string_view rest = text; !rest.empty();)
    {
        const std::size_t end = rest.find('%');
        // Without a further '%', `end` is npos and this takes the whole rest. An empty piece
        // between two separators still adds an entry.
        numbers->push_back(LeadingNumberOrZero(rest.substr(0, end)));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
}
