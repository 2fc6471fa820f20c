#include "platform/host/ReportsLib/ARAgingTxn.h"

#include "platform/host/ListsLib/CName.h"
#include "platform/host/UtilitiesLib/Money.h"
#include "standin/control/Calls.h"
#include "standin/control/Clock.h"
#include "standin/control/Lists.h"
#include "standin/control/PaymentCentre.h"
#include "standin/control/Preferences.h"
#include "standin/host/TxnModelLib/TransactionStore.h"

#include <cstdio>

using namespace standin;

namespace {

const NameRecord* CustomerNamed(LONG recNum)
{
    const NameRecord* name = FoundInList<NameRecord>(recNum);
    return name && name->type == NameType::Customer ? name : nullptr;
}

std::string DateText(DateType32 date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d", date.GetMonth(), date.GetDay(), date.GetFullYear());
    return text;
}

std::unique_ptr<OpenInvoiceRecord> InvoiceOf(const TransactionRecord& invoice)
{
    auto record = std::make_unique<OpenInvoiceRecord>();
    record->recNum = invoice.recNum;
    record->due = invoice.dueDate.IsZero() ? invoice.date : invoice.dueDate;
    record->number = invoice.number;
    record->date = DateText(invoice.date);
    record->dueDate = DateText(record->due);
    record->memo = invoice.memo;
    record->daysPastDue = std::to_string(std::max<LONG>(0, DateMinusDate(GetSystemDate(), record->due)));
    char amount[kMoneyTextSize];
    record->amount = Money2Str(amount, invoice.OpenBalance(), kMoneyGrouped);
    return record;
}

// Reads one customer's open invoices again from the company, and drops the customer when none is left.
void ReadCustomer(Ageing& ageing, int name)
{
    ageing.map.erase(name);
    ageing.customers.erase(name);
    auto found = ageing.invoicesOf.find(name);
    if (found == ageing.invoicesOf.end() || !CustomerNamed(name))
        return;
    Ageing::Customer customer{std::make_unique<ARCustomerRecord>(name), {}};
    for (auto invoice = found->second.begin(); invoice != found->second.end();)
    {
        const StoredTransaction record = FindTransaction(*invoice, TViewType::Invoice);
        if (!record || record->name != name)
        {
            invoice = found->second.erase(invoice);
            continue;
        }
        if (record->OpenBalance() > BalType::FromCents(0))
        {
            customer.invoices.push_back(InvoiceOf(*record));
            customer.record->GetInvoiceList()->push_back(customer.invoices.back().get());
        }
        ++invoice;
    }
    if (customer.invoices.empty())
        return;
    if (ageing.withNullInvoice.contains(name))
        customer.record->GetInvoiceList()->insert(customer.record->GetInvoiceList()->begin(), nullptr);
    ageing.map[name] = customer.record.get();
    ageing.customers[name] = std::move(customer);
}

// A key without a customer record stays in the map while no customer of the ageing has it.
void Reread(Ageing& ageing, int name)
{
    ReadCustomer(ageing, name);
    if (ageing.withoutCustomer.contains(name))
        ageing.map.try_emplace(name, nullptr);
}

void Watch(Ageing& ageing)
{
    auto& watchers = The<TransactionStore>().watchers;
    if (ageing.watching && !watchers.empty())
        return;
    ageing.watching = true;
    ageing.stale = true;
    watchers.push_back([](const TransactionRecord& record) {
        Ageing& ageing = The<Ageing>();
        if (ageing.seenGeneration + 1 != TransactionsGeneration())
            ageing.stale = true;
        ageing.seenGeneration = TransactionsGeneration();
        if (record.type != TViewType::Invoice)
            return;
        ageing.invoicesOf[record.name].insert(record.recNum);
        ageing.changed.insert(record.name);
    });
}

// Brings the ageing up to date: only the customers whose invoices changed, unless it cannot know which did.
Ageing& Current()
{
    Ageing& ageing = The<Ageing>();
    Watch(ageing);
    if (ageing.stale || ageing.seenGeneration != TransactionsGeneration())
    {
        ageing = Ageing{.watching = true,
                        .none = ageing.none,
                        .withoutCustomer = std::move(ageing.withoutCustomer),
                        .withNullInvoice = std::move(ageing.withNullInvoice),
                        .notes = std::move(ageing.notes),
                        .overdueSubject = ageing.overdueSubject,
                        .overdueBody = ageing.overdueBody,
                        .almostDueSubject = ageing.almostDueSubject,
                        .almostDueBody = ageing.almostDueBody};
        for (const TransactionRecord* invoice : TransactionsOfType(TViewType::Invoice))
            ageing.invoicesOf[invoice->name].insert(invoice->recNum);
        for (const auto& [name, _] : ageing.invoicesOf)
            ageing.changed.insert(name);
        ageing.changed.insert(ageing.withoutCustomer.begin(), ageing.withoutCustomer.end());
        ageing.stale = false;
        ageing.seenGeneration = TransactionsGeneration();
    }
    for (const int name : std::exchange(ageing.changed, {}))
        Reread(ageing, name);
    return ageing;
}

// The key is marked changed as well: a reading that found nothing new for it would otherwise never show the oddity.
void Keep(std::set<LONG> Ageing::*oddities, LONG key)
{
    Ageing& ageing = The<Ageing>();
    (ageing.*oddities).insert(key);
    ageing.changed.insert(static_cast<int>(key));
}

Util::TString TextOf(LONG recNum, std::string NameRecord::*field)
{
    const NameRecord* name = CustomerNamed(recNum);
    return name ? Util::TString(name->*field) : Util::TString();
}

} // namespace

void standin::AddAgeingRecordWithoutCustomer(LONG key)
{
    Keep(&Ageing::withoutCustomer, key);
}

void standin::AddNullInvoiceToAgeing(LONG customer)
{
    Keep(&Ageing::withNullInvoice, customer);
}

Util::TString ARCustomerRecord::GetCustName() const
{
    return TextOf(m_recNum, &NameRecord::name);
}

Util::TString ARCustomerRecord::GetEmail() const
{
    return TextOf(m_recNum, &NameRecord::email);
}

Util::TString ARCustomerRecord::GetPhone() const
{
    return TextOf(m_recNum, &NameRecord::phone);
}

ARAgingTxn* ARAgingTxn::GetInstance()
{
    static ARAgingTxn instance;
    return &instance;
}

std::map<LONG, ARCustomerRecord*>* ARAgingTxn::GetAgingMap()
{
    if (Fails("ARAgingTxn::GetAgingMap") || The<Ageing>().none)
        return nullptr;
    return &Current().map;
}

int ARAgingTxn::GetOverdueStatus(const OpenInvoiceRecord* invoice)
{
    const LONG pastDue = DateMinusDate(GetSystemDate(), invoice->due);
    if (pastDue > Pref("RemindInvoiceDueDays").As<LONG>())
        return 0;
    return -pastDue <= Pref("RemindInvoiceAlmostDueDays").As<LONG>() ? 1 : 2;
}

void ARAgingTxn::SetNeedRefresh(int refresh)
{
    Record("ARAgingTxn::SetNeedRefresh", refresh);
    if (refresh)
        The<Ageing>().stale = true;
}

bool ARAgingTxn::HasCustomer(const CAbstractEdListElement& element)
{
    Record("ARAgingTxn::HasCustomer", element.GetRecNum());
    return Current().map.contains(element.GetRecNum());
}

ARCustomerRecord* ARAgingTxn::GetCustomer(const CAbstractEdListElement& element)
{
    Record("ARAgingTxn::GetCustomer", element.GetRecNum());
    auto& map = Current().map;
    const auto found = map.find(element.GetRecNum());
    return found == map.end() ? nullptr : found->second;
}

Util::Status ARAgingTxn::GetCustomerNotes(Util::TString& notes, LONG recNum)
{
    if (Fails("ARAgingTxn::GetCustomerNotes", recNum))
        return Util::Status::Failure();
    const auto& all = The<Ageing>().notes;
    const auto found = all.find(recNum);
    notes = found == all.end() ? "" : found->second;
    return Util::Status::Success();
}

Util::Status ARAgingTxn::ModifyCustomerNotes(const Util::TString& notes, LONG recNum)
{
    if (Fails("ARAgingTxn::ModifyCustomerNotes", notes, recNum))
        return Util::Status::Failure();
    The<Ageing>().notes[recNum] = notes.c_str();
    return Util::Status::Success();
}

Util::Status ARAgingTxn::PrependNoteToCustomer(TxnNoteType kind, LONG recNum)
{
    if (Fails("ARAgingTxn::PrependNoteToCustomer", static_cast<int>(kind), recNum))
        return Util::Status::Failure();
    std::string& notes = The<Ageing>().notes[recNum];
    const char* line = kind == TxnNoteType::EmailReminder ? kEmailReminderNote : kTextReminderNote;
    notes = line + DateText(GetSystemDate()) + (notes.empty() ? "" : "\r\n") + notes;
    return Util::Status::Success();
}

void ARAgingTxn::LoadOverdueMessage(Util::TString& subject, Util::TString& body)
{
    Record("ARAgingTxn::LoadOverdueMessage");
    subject = The<Ageing>().overdueSubject;
    body = The<Ageing>().overdueBody;
}

void ARAgingTxn::LoadAlmostOverdueMessage(Util::TString& subject, Util::TString& body)
{
    Record("ARAgingTxn::LoadAlmostOverdueMessage");
    subject = The<Ageing>().almostDueSubject;
    body = The<Ageing>().almostDueBody;
}
