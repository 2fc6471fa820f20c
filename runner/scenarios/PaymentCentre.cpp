// The payment centre: the sample company's overdue and almost-due invoices, with a hundred and fifty more customers so
// that the rows come in two batches; a payment saved in the host changes its row at once; a reminder e-mail goes out
// with the company's details filled in; the customer's notes are read and saved, and its e-mail address edited.

#include "standin/control/PaymentCentre.h"
#include "platform/interop/PaymentCenter.h"
#include "runner/Scenario.h"
#include "standin/control/Commands.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "tessara/foundation.h"
#include "tessara/payments.h"

using namespace runner;
using namespace standin;

namespace {

constexpr int kExtraCustomers = 150;
constexpr DateType32 kToday{2024, 3, 15};

std::vector<Texts> RowsShown(std::size_t count)
{
    std::vector<Texts> rows;
    for (const auto& row : The<PaymentCentre>().rows)
        if (rows.size() < count)
            rows.push_back({Narrow(row->name), Narrow(row->groupTitle), std::to_string(row->invoices.size()),
                            Narrow(row->totalAmount)});
    return rows;
}

std::shared_ptr<PaymentItemState> RowOf(int customer)
{
    for (const auto& row : The<PaymentCentre>().rows)
        if (row->custRecNum == customer)
            return row;
    return nullptr;
}

void RunRowCommand(int customer, const char* command)
{
    PaymentItem row(RowOf(customer));
    CallBack("RegisterForPaymentItemCommand", &row, command);
}

std::string Taken(char* text)
{
    const std::string taken = text ? text : "";
    BRIDGE(DeleteString)(text);
    return taken;
}

void AddCustomersWithLateInvoices()
{
    for (int index = 1; index <= kExtraCustomers; ++index)
    {
        const std::string name = "Zz Customer " + std::to_string(1000 + index);
        const int customer = AddCustomer({.name = name});
        AddTransaction({.type = TViewType::Invoice,
                        .date = DateAdd(kToday, -40),
                        .dueDate = DateAdd(kToday, index % 2 ? -10 : 4),
                        .number = std::to_string(5000 + index),
                        .name = customer,
                        .amount = BalType::FromCents(10000 + index)});
    }
}

void LoadInBatches()
{
    AddCustomersWithLateInvoices();
    Require(BRIDGE(LaunchPaymentCenter)(nullptr, 0, 0, 1000, 700), "the payment centre's window");
    CallBack("RegisterForLoadDataCommand");
    const std::size_t first = The<PaymentCentre>().rows.size();
    Require(first > 0 && The<PaymentCentre>().totalItems == kExtraCustomers + 4, "the first batch of customers");
    Say("The first batch: " + std::to_string(first) + " rows of " + std::to_string(The<PaymentCentre>().totalItems) +
        " customers; the first of them:");
    PrintTable({"Customer", "Group", "Invoices", "Total"}, RowsShown(4));
    CallBack("RegisterForLoadRestDataCommand");
    const std::size_t all = The<PaymentCentre>().rows.size();
    Require(all == static_cast<std::size_t>(3 + kExtraCustomers), "a row for each customer and group after the rest");
    Say("After the rest: " + std::to_string(all) + " rows.");
}

void SaveAPayment()
{
    const int cafe = FindInList(EdListTypeType::Names, "Caf\xE9 Lumi\xE8re");
    const std::string before = Narrow(RowOf(cafe)->totalAmount);
    const ULONG payment = AddTransaction(
        {.type = TViewType::ReceivePayment, .date = kToday, .name = cafe, .amount = BalType::FromCents(40000)});
    LinkTransactions(payment, 101, TxnLinkType::Payment, BalType::FromCents(40000));
    AnnounceTransaction(TransChangedNotifyMsg::Added, payment, TViewType::ReceivePayment);
    const std::string after = Narrow(RowOf(cafe)->totalAmount);
    Require(after == "1,000.00", "the customer's overdue total less the payment");
    Say("A payment of 400.00 from Caf\xE9 Lumi\xE8re is saved: its overdue total goes from " + before + " to " + after +
        " at once.");
}

void SendAReminder()
{
    OnCommand("batch_send_forms_payme", [](const CArguments&) { return S_OK; });
    ChangePref("WebSiteAddress", "www.belanger.example");
    const int birch = FindInList(EdListTypeType::Names, "Birch & Bramble");
    RunRowCommand(birch, "SendEmail");
    const RanCommand& sent = CommandsRun().back();
    Require(sent.name == "batch_send_forms_payme" && sent.Argument("type") == "O", "the overdue reminder command");
    Say("A reminder to Birch & Bramble runs \"" + sent.text + "\", with these texts:");
    std::string body = Taken(BRIDGE(GetOverdueText)());
    for (std::size_t at = body.find("\r\n"); at != body.npos; at = body.find("\r\n", at))
        body.replace(at, 2, " / ");
    PrintTable({"Subject", "Body"}, {{Taken(BRIDGE(GetOverdueSub)()), body}});
    Require(The<Ageing>().notes[birch].starts_with(kEmailReminderNote), "the reminder noted on the customer");
}

void NotesAndEdit()
{
    const int birch = FindInList(EdListTypeType::Names, "Birch & Bramble");
    RunRowCommand(birch, "GetNotes");
    Say("Its notes now read: \"" + AnsiFromWide(RowOf(birch)->notes) + "\"");
    RowOf(birch)->notes = L"Promised to pay on Friday.";
    RunRowCommand(birch, "SaveNotes");
    Require(The<Ageing>().notes[birch] == "Promised to pay on Friday.", "the notes saved from the window");

    RunRowCommand(birch, "EditEmail");
    Require(CommandsRun().back().name == "morvw:edit_list_element", "the customer opened for editing");
    EditInList<NameRecord>(birch, [](NameRecord& name) { name.email = "accounts@birchbramble.example"; });
    Require(Narrow(RowOf(birch)->email) == "accounts@birchbramble.example", "the row to show the new address");
    Say("The user saves a new address in the customer's form, and the row shows " + Narrow(RowOf(birch)->email) + ".");
    BRIDGE(SaveRPTState)();
}

void PlayPaymentCentre()
{
    LoadInBatches();
    SaveAPayment();
    SendAReminder();
    NotesAndEdit();
}

const Scenario kPaymentCentre("payment-centre", PlayPaymentCentre);

} // namespace
