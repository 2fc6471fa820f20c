// Inter-company transactions: the native journal entry of one, the states of its target entries, the period list
// that the inter-company window shows, and the hand-over of one transaction to the partners' service.

#include "platform/host/FormsLib/MessageBoxes.h"
#include "platform/host/InterCompanyLib/MultiEntityDriver.h"
#include "platform/host/InterCompanyLib/MultiEntityScheduler.h"
#include "platform/host/ShellWindowLib/Instance.h"
#include "platform/host/ToolsLib/Date.h"
#include "platform/host/ToolsLib/IndexedStrings.h"
#include "platform/interop/MultiEntity.h"
#include "src/company_controls/intercompany/ExportFrame.h"
#include "src/company_controls/intercompany/ListJson.h"
#include "tessara/company_controls.h"
#include "tessara/identity.h"

#include <stdexcept>
#include <string>

using boost::property_tree::ptree;

namespace {

constexpr int kEntryWithoutTargets = 20;
constexpr int kNotAFailedSend = 24;
constexpr short kRefusedSendList = 2003;
constexpr short kRefusedSendEntry = 3006;
constexpr int kRefusedSendMessage = 2000;
constexpr short kJournalAccountKind = 12;
constexpr LONG kNameOfNameList = 1;

// The keys that target entries and rejected transactions share, from the state to the currency.
template <class Entry>
void PutParties(ptree& object, const Entry& entry)
{
    AppendText(object, "txnState", Decimal(static_cast<unsigned short>(entry.state)));
    AppendText(object, "partnerRealm", entry.partnerRealm);
    AppendText(object, "companyName", entry.companyName);
    AppendText(object, "requestId", entry.requestId);
    AppendText(object, "toName", entry.toName);
    AppendText(object, "amount", entry.amount);
    AppendText(object, "currency", entry.currency);
}

// The keys of one period entry, by its type; an unknown type ends the object at "txnType".
void PutTargetEntry(ptree& list, const METxnInfo& entry)
{
    ptree& object = AppendChild(list);
    AppendText(object, "txnId", Decimal(entry.txnId));
    AppendText(object, "targetId", Decimal(entry.targetId));
    PutParties(object, entry);
    AppendText(object, "transactionDate", entry.transactionDate);
    switch (entry.txnType)
    {
    case kMECheck:
    case kMEBill:
        AppendText(object, "dueFrom", entry.dueFrom);
        AppendText(object, "txnType", entry.txnType == kMECheck ? "Check" : "Bill");
        AppendText(object, "expenseAccount", "-");
        break;
    case kMEGeneralJournal:
        AppendText(object, "dueTo", entry.dueTo);
        AppendText(object, "txnType", "Journal Entry");
        AppendText(object, "expenseAccount", entry.expenseAccount);
        break;
    default:
        AppendText(object, "txnType", TxnTypeWord("GetTxnListForPeriodInJSON", entry.txnType, true));
        break;
    }
}

void PutRejectedEntry(ptree& list, const MERejectedTxnInfo& rejected)
{
    ptree& object = AppendChild(list);
    AppendText(object, "txnId", "-");
    AppendText(object, "targetId", "-");
    PutParties(object, rejected);
    AppendText(object, "transactionDate", "-");
    AppendText(object, "dueFrom", "-");
    AppendText(object, "txnType", TxnTypeWord("GetTxnListForPeriodInJSON", rejected.txnType, false));
    AppendText(object, "expenseAccount", "-");
}

// The company's own realm id. Its block is freed once the text is copied.
std::string OwnRealmId()
{
    const LocalText realmId(GetRealmId());
    if (!realmId)
        throw std::runtime_error("the company's realm id cannot be read");
    return realmId.Get();
}

void ShowRefusedSend()
{
    char message[1024] = {};
    GetIndStringC(message, kRefusedSendList, kRefusedSendEntry);
    MessageContextContainer context(0, Util::SourceContext());
    context.MorvMSG_MessageO(GetMorvWinInstance(), nullptr, MessageIcon::Warning, MessageButtons::Ok,
                             kRefusedSendMessage, kMessageTitleAndText, "Intercompany transactions", message,
                             kMessageEnd);
}

} // namespace

int CreateNativeTransaction(const char* partnerRealm, const char* accountName, int accountRecNum, int cents,
                            const char* currency, const char* transactionDate, const char* name, int nameNumber,
                            short txnType, int& entryNumber)
{
    return Guarded(kMECaughtException, MultiEntityComplaint("CreateNativeTransaction", MECatch::Standard), [&] {
        if (txnType != kMEGeneralJournal)
        {
            LogError("MULTIENTITY_ERROR::Exiting %s as unsupported txnType", "CreateNativeTransaction");
            return 0;
        }
        MEAccountInfo account;
        account.accountName = Util::TString(accountName);
        account.accountKind = kJournalAccountKind;
        account.accountRecNum = accountRecNum;
        MECNameInfo named{Util::TString(name), kNameOfNameList, nameNumber};
        return static_cast<int>(MultiEntityDriver::RecordGeneralJournalEntry(
            Util::TString(partnerRealm), std::move(account), cents, Util::TString(currency),
            Util::TString(transactionDate), std::move(named), entryNumber));
    });
}

int DeleteNativeTransaction(int entryNumber)
{
    return Guarded(kMECaughtException, MultiEntityComplaint("DeleteNativeTransaction", MECatch::Standard),
                   [&] { return static_cast<int>(MultiEntityDriver::RemoveGeneralJournalEntry(entryNumber)); });
}

int UpdateTransaction(const char* txnId, const char* targetId, int state)
{
    return Guarded(0, MultiEntityComplaint("UpdateTransaction", MECatch::Any), [&] {
        return static_cast<int>(
            MultiEntityDriver::UpdateTransactionWithState(Util::TString(txnId), Util::TString(targetId), state));
    });
}

int DoesTransactionExist(const char* partnerRealm, const char* requestId)
{
    return Guarded(0, MultiEntityComplaint("DoesTransactionExist", MECatch::Standard), [&] {
        if (!partnerRealm || !requestId)
            return 0;
        return MultiEntityDriver::DoesTransactionExist(partnerRealm, requestId) == kMESuccess ? 1 : 0;
    });
}

int DoesTransactionIdExists(int txnId)
{
    return Guarded(0, MultiEntityComplaint("DoesTransactionIdExists", MECatch::Standard), [&] {
        std::vector<METxnInfo> entries;
        const MEStatusCode read = MultiEntityDriver::GetListOfTxnTargetEntries(entries, txnId);
        if (read != kMESuccess)
            return static_cast<int>(read);
        return entries.empty() ? kEntryWithoutTargets : kMESucceeded;
    });
}

char* GetTxnListForPeriodInJSON(int& status, int days)
{
    return MultiEntityText("GetTxnListForPeriodInJSON", &status, [&] {
        const DateType32 today = GetSystemDate();
        const DateType32 start = days >= 0 ? DateSub(today, days) : NullDate;
        const DateType32 end = days >= 0 ? today : NullDate;

        ptree list;
        std::vector<METxnInfo> entries;
        const MEStatusCode periodRead = MultiEntityDriver::GetListOfTxnTargetEntries(entries, start, end);
        if (periodRead == kMESuccess)
            for (const METxnInfo& entry : entries)
                PutTargetEntry(list, entry);
        // Both reads run; the status is the first of their codes that tells of a failure.
        std::vector<MERejectedTxnInfo> rejected;
        const MEStatusCode rejectedRead = MultiEntityDriver::GetAllRejectedTransaction(rejected);
        if (rejectedRead == kMESuccess)
            for (const MERejectedTxnInfo& one : rejected)
                PutRejectedEntry(list, one);
        status = periodRead != kMESuccess ? periodRead : rejectedRead;

        ptree document;
        PutListIfAny(document, "txnList", list);
        return LocalCopy(MultiEntityJson(document));
    });
}

int SendTransactionsToServiceandUpdateState(int txnId, bool resend)
{
    constexpr const char* kName = "SendTransactionsToServiceandUpdateState";
    return Guarded(kMECaughtException, MultiEntityComplaint(kName, MECatch::Standard), [&] {
        std::vector<METxnInfo> entries;
        const MEStatusCode read = MultiEntityDriver::GetListOfTxnTargetEntries(entries, txnId);
        if (read != kMESuccess)
            return static_cast<int>(read);
        const METxnInfo& entry = entries.at(0);
        if (resend && entry.state != kMEStateSendFailed)
            return kNotAFailedSend;

        const int answer = MultiEntityInterop::SendTransactionToService(
            OwnRealmId(), std::string(entry.partnerRealm), std::string(entry.amount), std::string(entry.currency),
            std::string(entry.requestId), entry.txnType, std::string(entry.toName), std::string(entry.transactionDate));
        if (answer == 1)
            return static_cast<int>(
                MultiEntityDriver::UpdateTransactionWithState(entry.txnId, entry.targetId, kMEStateSent));

        const MEStatusCode marked =
            MultiEntityDriver::UpdateTransactionWithState(entry.txnId, entry.targetId, kMEStateSendFailed);
        if (marked != kMESuccess)
            LogError("MULTIENTITY_ERROR:: %s, failed to update status to FDP failure in DB", kName);
        if (resend)
            return answer;
        ShowRefusedSend();
        return static_cast<int>(marked);
    });
}

void StartMEScheduler()
{
    // The host's message loop owns it from here, runs it and deletes it.
    new MultiEntityScheduler();
}

void StopMEScheduler()
{
    MESchedulerUtil::KillAnyExistingScheduler();
}
