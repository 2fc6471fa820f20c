// E-mail: the income tracker gathers a batch of invoices into one message per customer while another user has one of
// them open; then the send-forms outbox lists the messages to send, the user edits a row, and the message carries it.

#include "tessara/email.h"
#include "platform/host/FeatureServicesLib/TransactionMessage.h"
#include "platform/windows/Bstr.h"
#include "platform/windows/SafeArray.h"
#include "runner/Scenario.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "standin/control/Mail.h"
#include "standin/control/Outbox.h"
#include "standin/control/Transactions.h"
#include "standin/control/Windows.h"
#include "tessara/trackers.h"

#include <map>

using namespace runner;
using namespace standin;

namespace {

constexpr int kPreview = 7;
// The same name takes the lock and gives it back in PlayEmail, and it is the name printed in
// Gather.
constexpr const char* kOtherUser = "Sam";

std::string Text(const Util::TString& text)
{
    return text.c_str();
}

std::string NameOf(int recNum)
{
    return InList<NameRecord>(recNum).name;
}

// The window's selection of one customer's invoices, over arrays of its own.
class Selection
{
public:
    // The arrays run in parallel: index i means the same invoice in each, from 0 to count - 1. The
    // ids and kinds are filled here, while results and attachmentNames are created at the same
    // size and left unfilled.
    Selection(int customer, const std::vector<ULONG>& ids)
    {
        record.customer = customer;
        record.count = static_cast<int>(ids.size());
        const auto size = static_cast<ULONG>(ids.size());
        record.transactionIds = SafeArrayCreateVector(VT_I4, 0, size);
        record.kinds = SafeArrayCreateVector(VT_BSTR, 0, size);
        record.results = SafeArrayCreateVector(VT_I4, 0, size);
        record.attachmentNames = SafeArrayCreateVector(VT_BSTR, 0, size);
        for (LONG i = 0; i < record.count; ++i)
        {
            // SafeArrayPutElement reads a VT_I4 element through a pointer, so the id is first
            // copied into a LONG.
            LONG id = static_cast<LONG>(ids[static_cast<std::size_t>(i)]);
            SafeArrayPutElement(record.transactionIds, &i, &id);
            // For a BSTR element the string itself is passed, not its address. The array stores
            // its own copy, so this one has to be freed here or it would leak.
            BSTR kind = SysAllocString(L"Invoice");
            SafeArrayPutElement(record.kinds, &i, kind);
            SysFreeString(kind);
        }
    }
    // A copy would hold the same four arrays, and both destructors would destroy them.
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    ~Selection()
    {
        // Destroying an array of BSTRs also frees the strings in it, so the kinds need no loop of
        // their own.
        for (SAFEARRAY* array : {record.transactionIds, record.kinds, record.results, record.attachmentNames})
            SafeArrayDestroy(array);
    }

    LONG Result(LONG i) const
    {
        // Starting from 0 means that an element that cannot be read counts as not in the batch,
        // since Gather looks for 1.
        LONG result = 0;
        SafeArrayGetElement(record.results, &i, &result);
        return result;
    }

    UEmailCNativeTransaction record;
};

// The sample's invoices, by customer.
std::map<int, std::vector<ULONG>> InvoicesByCustomer()
{
    // Invoices whose name has a parent are skipped, so only top-level customers become keys. A
    // customer enters the map with its first invoice, so no list in it is empty, and front() and
    // back() can be used on each.
    std::map<int, std::vector<ULONG>> invoices;
    for (const auto& [key, record] : AllTransactions())
        if (key.second == TViewType::Invoice && InList<NameRecord>(record->name).parent == 0)
            invoices[record->name].push_back(key.first);
    return invoices;
}

void Gather(const std::map<int, std::vector<ULONG>>& invoices, ULONG inUse)
{
    Say("Invoice " + FindTransaction(inUse, TViewType::Invoice)->number + " is open for " + kOtherUser + ".");
    // The batch is open from here until ConcludeConsolidatedEmail; the selections and the reading
    // of its messages have to fall between the two.
    BRIDGE(InitConsolidatedEmail)();
    std::vector<Texts> results;
    std::vector<Texts> messages;
    bool onlyTheOneInUseLeftOut = true;
    for (const auto& [customer, ids] : invoices)
    {
        // The selection lives for one pass of the loop, so its results are read before the pass
        // ends and its arrays are destroyed.
        Selection selection(customer, ids);
        BRIDGE(AffectTransactions)(&selection.record, 1);
        for (LONG i = 0; i < selection.record.count; ++i)
        {
            const ULONG id = ids[static_cast<std::size_t>(i)];
            const bool inBatch = selection.Result(i) == 1;
            // The comparison checks both directions: the invoice in use must be left out, and each
            // other one must be in. An invoice that is in use and yet in the batch gives true ==
            // false and turns the flag off for good.
            onlyTheOneInUseLeftOut = onlyTheOneInUseLeftOut && inBatch == (id != inUse);
            results.push_back(
                {NameOf(customer), FindTransaction(id)->number, inBatch ? "in the batch" : "left out: in use"});
        }
        const ConsolidatedEmailStore::MailMessageList* held = BRIDGE(GetMailMessage)(customer);
        if (!held)
            continue;
        for (const auto& message : *held)
        {
            std::string forms;
            // Attachments that are not transaction messages are skipped; the numbers of the others
            // are joined with commas, as in "1001, 1002".
            for (CAttachmentMessage* attachment : message->GetAttachmentList())
                if (const auto* form = dynamic_cast<CTransactionMessage*>(attachment))
                    forms += (forms.empty() ? "" : ", ") +
                             FindTransaction(form->GetMasterRecordNumber(), form->GetTransactionType())->number;
            messages.push_back({NameOf(customer), Text(message->GetTOAddress()), forms});
        }
    }
    Require(onlyTheOneInUseLeftOut, "every invoice in the batch but the one in use");
    Say("The batch asks for each invoice:");
    PrintTable({"Customer", "Invoice", "Result"}, results);
    Say("and holds one message per customer:");
    PrintTable({"Customer", "To", "Invoices"}, messages);
    // The locks are counted before the batch ends, because afterwards there should be none. The
    // other user's lock is still in place at this point, so HeldLocks has to leave it out for the
    // check to pass.
    const std::size_t locked = HeldLocks().size();
    BRIDGE(ConcludeConsolidatedEmail)();
    Require(locked > 0 && HeldLocks().empty(), "the batch's locks, given back when it ends");
    Say("While it runs the batch holds " + std::to_string(locked) + " locks; ending it gives them all back.");
}

std::vector<Texts> OutboxRows(const std::vector<SSendFormData>& rows)
{
    std::vector<Texts> table;
    for (const SSendFormData& row : rows)
        table.push_back({std::to_string(row.rowIndex), row.formKind, row.reference, row.name, row.amount, row.mail.to,
                         row.mail.subject});
    return table;
}

void EditInOutbox(const std::map<int, std::vector<ULONG>>& invoices)
{
    // The outbox and the view are locals that the window is given by pointer, so both have to be
    // taken back from it before this method returns.
    CMessageOutBox outbox;
    // One message is made for each customer, from its first invoice only, which is why the window
    // must show as many rows as the map has customers.
    for (const auto& [customer, ids] : invoices)
        outbox.AddItem(CMailMessage::Create({ids.front()}, 0));
    CMessageOutBoxView view;
    view.m_markRows = true;
    Require(BRIDGE(LaunchMorvSendForm)(MainWindow(), 0, 0, 900, 600) != nullptr, "the send-forms window");
    BRIDGE(SetMessageOutBoxView)(&view);
    BRIDGE(SetSendFormData)(&outbox, 0);
    const auto& shown = The<Outbox>().shown;
    Require(shown.size() == invoices.size(), "a row for each message");
    Say("The send-forms window lists:");
    PrintTable({"Row", "Form", "Number", "Customer", "Amount", "To", "Subject"}, OutboxRows(shown));

    auto& edited = The<Outbox>().edited;
    // The edits are made on a copy of the shown rows, so the whole list stands in edited and only
    // its last row differs. The list is not empty, as PlayEmail has already required an invoice in
    // use.
    edited = shown;
    SSendFormData& row = edited.back();
    row.mail.to += "; accounts@example.com";
    row.mail.subject = "Your invoice " + row.reference + ", with thanks";
    CallBack<int>("MorvSendFormInterop::RegisterMorvCmdCallback", row.rowIndex, kPreview, 1);
    // The row index is also the position of the message in the outbox, so it finds the message
    // that the edited row stands for.
    const CMailMessage& message = *outbox.GetItem(row.rowIndex);
    Require(Text(message.GetTOAddress()) == row.mail.to && Text(message.GetSubjectLine()) == row.mail.subject,
            "the row's edits in its message");
    Say("The user edits the last row and previews; its message now reads:");
    PrintTable({"To", "Subject", "Template"}, {{Text(message.GetTOAddress()), Text(message.GetSubjectLine()),
                                                Text(message.GetMessageTemplateName())}});

    // The window is detached from the outbox and the view while both still exist; otherwise it
    // would keep pointers to destroyed locals.
    BRIDGE(SetSendFormData)(nullptr, 0);
    BRIDGE(SetMessageOutBoxView)(nullptr);
}

void PlayEmail()
{
    The<Mail>().templates = {{"Invoice", "Your invoice", "Dear customer,<br>please find your invoice attached.", 0}};
    const auto invoices = InvoicesByCustomer();
    // Zero means that no customer has two invoices. Otherwise the last such customer gives its
    // last invoice, so at least one of its others stays free for the batch. EditInOutbox uses
    // first invoices, so it does not meet this one.
    ULONG inUse = 0;
    for (const auto& [customer, ids] : invoices)
        if (ids.size() > 1)
            inUse = ids.back();
    Require(inUse != 0, "a customer with two invoices in the sample company");
    // The lock has to be taken before Gather, which expects this invoice to be refused, and it is
    // released before the outbox makes its messages.
    LockAsOtherUser(TransactionLock(inUse, TViewType::Invoice), kOtherUser);
    Gather(invoices, inUse);
    UnlockAsOtherUser(TransactionLock(inUse, TViewType::Invoice));
    EditInOutbox(invoices);
}

const Scenario kEmail("email", PlayEmail);

} // namespace
