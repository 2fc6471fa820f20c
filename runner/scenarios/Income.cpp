// The income tracker: the window pages through the company's income, then follows an invoice that the host saves.

#include "runner/Scenario.h"
#include "runner/TrackerPages.h"
#include "standin/control/Commands.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "standin/control/MoneyBar.h"
#include "standin/control/Transactions.h"
#include "standin/control/Windows.h"
#include "tessara/trackers.h"

#include <algorithm>

using namespace runner;
using namespace standin;

namespace {

// Fills a company with two customers, seven invoices and four sales receipts, opens the tracker on
// it and checks that the window keeps up with later changes. The first data is loaded through
// registered callbacks, while changes made afterwards arrive in the MoneyBar's `rowChanges`, which
// both the saved invoice's row and the final tally are read from. PlayIncome prepares the company,
// subscribes and pages; PlayRowActions then works on estimates of its own and uses MadeFrom to
// find what each became.
constexpr const char* kLoad = "RegisterForMorvAllIncomeTransactionLoadCommand";

// Each pair is a printed heading and the name of the element behind it, which can differ: "Days
// late" shows `Aging`.
const std::vector<ShownElement> kShown = {
    {"Id", "TransactionId"},  {"Type", "MorvTransactionView"}, {"Number", "DocNum"},   {"Customer", "MorvCustName"},
    {"Amount", "MorvAmount"}, {"Status", "MorvStatus"},        {"Days late", "Aging"},
};

// The number of the transaction of that type that the company made from `source`, or empty.
std::string MadeFrom(ULONG source, TViewType type)
{
    // Links may lead to transactions of other types, for which the typed lookup finds nothing; the
    // first match wins. One without a number is named by its record, such as "#12".
    for (const TxnLink& link : LinksOf(source))
        if (const auto made = FindTransaction(link.linkedRecNum, type))
            return made->number.empty() ? "#" + std::to_string(made->recNum) : made->number;
    return "";
}

// What the user does from the rows: each action changes the company, and the window follows.
void PlayRowActions(int zoe, int ada)
{
    const auto estimate = [&](const char* number, int cents) {
        return AddTransaction({.type = TViewType::Estimate,
                               .date = {2024, 3, 4},
                               .number = number,
                               .name = zoe,
                               .amount = BalType::FromCents(cents)});
    };
    const ULONG toInvoice = estimate("E-1", 45000);
    const ULONG toOrder = estimate("E-2", 30000);
    const ULONG toRetire = estimate("E-3", 9900);
    auto& changes = The<MoneyBar>().rowChanges;
    // Cleared after the estimates are added, so the tally at the end counts only what the actions
    // below cause, not the estimates or the invoice saved before.
    changes.clear();
    std::vector<Texts> done;

    Require(BRIDGE(ConvertEstimateToInvoice)(static_cast<int>(toInvoice)), "the estimate to become an invoice");
    done.push_back({"Estimate E-1 to an invoice", "invoice " + MadeFrom(toInvoice, TViewType::Invoice)});

    Require(BRIDGE(ConvertEstimateToSalesOrder)(static_cast<int>(toOrder)), "the sales order's form to open");
    // at(0) throws if the conversion made no link, so a missing order cannot go unnoticed.
    const auto order = FindTransaction(LinksOf(toOrder).at(0).linkedRecNum, TViewType::SalesOrder);
    Require(order != nullptr, "the sales order to be in the company");
    done.push_back({"Estimate E-2 to a sales order", "sales order " + MadeFrom(toOrder, TViewType::SalesOrder)});
    Require(BRIDGE(ConvertSalesOrderToInvoice)(static_cast<int>(order->recNum)), "the order to become an invoice");
    // Takes the newest link, the last one, as the invoice just made; the payment and the e-mail
    // below use this record.
    const ULONG invoice = LinksOf(order->recNum).back().linkedRecNum;
    done.push_back({"That sales order to an invoice", "invoice " + MadeFrom(order->recNum, TViewType::Invoice)});

    // This call gives no result to test, so the last command run is shown instead. The customer's
    // name holds an ampersand and angle brackets, which lets the output show how they are carried.
    BRIDGE(ConvertInvoicetoRecvPayment)(static_cast<int>(invoice), AnsiFromUtf8("Zoë & Daughters <Ltd>").c_str());
    done.push_back({"Receive the invoice's payment", CommandTextsRun().back()});

    Require(BRIDGE(SetEstimateToInActive)(static_cast<int>(toRetire)) == 1, "the estimate to be made inactive");
    done.push_back({"Make estimate E-3 inactive", FindTransaction(toRetire)->inactive ? "inactive" : "active"});

    BRIDGE(EmailIndividualTransaction)(static_cast<int>(invoice));
    done.push_back({"E-mail that invoice", FindTransaction(invoice)->emailed ? "sent" : "not sent"});

    // A batch keeps each customer's transactions locked until it ends.
    std::wstring kind = L"Invoice";
    BRIDGE(InitConsolidatedEmail)();
    std::size_t added = 0;
    // Counts only transactions that were accepted, so a refused one does not use up one of the
    // three places and the next is tried.
    for (const auto& [key, stored] : AllTransactions())
        if (stored->type == TViewType::Invoice && (stored->name == zoe || stored->name == ada) && added < 3)
            added += BRIDGE(AddTransactionToMailMessage)(stored->name, static_cast<int>(key.first), kind.data());
    // Has to be read before the batch is concluded, since that gives the locks back. It also needs
    // a message for both customers, so three invoices of one customer would not do.
    const bool held = BRIDGE(GetMailMessage)(zoe) && BRIDGE(GetMailMessage)(ada) && !HeldLocks().empty();
    BRIDGE(ConcludeConsolidatedEmail)();
    Require(added == 3 && held && HeldLocks().empty(), "the batch to hold its locks until it ends");
    done.push_back({"A batch e-mail of three invoices", "two customers' messages, locks given back at the end"});

    Say("From the rows:");
    PrintTable({"Action", "Result"}, done);
    std::size_t addedRows = 0;
    std::size_t updatedRows = 0;
    // The conditional picks which counter to raise; every change other than Added counts as an
    // update.
    for (const MoneyBar::RowChange& change : changes)
        (change.change == MoneyBar::Change::Added ? addedRows : updatedRows) += 1;
    Say("The window followed with " + std::to_string(addedRows) + " new rows and " + std::to_string(updatedRows) +
        " changed ones.");
}

void PlayIncome()
{
    const int zoe = AddCustomer({.name = AnsiFromUtf8("Zoë & Daughters <Ltd>"), .phone = "555-0100"});
    const int ada = AddCustomer({.name = "Ada Joinery"});
    // The customers alternate, beginning with Zoë, who gets four invoices to Ada's three. Each is
    // due seven days after its date, and amounts rise by 1.00 from 125.00 to 131.00.
    for (int index = 0; index < 7; ++index)
        AddTransaction({.type = TViewType::Invoice,
                        .date = {2024, 3, 1 + index},
                        .dueDate = {2024, 3, 8 + index},
                        .number = std::to_string(1001 + index),
                        .name = index % 2 ? ada : zoe,
                        .amount = BalType::FromCents(12500 + 100 * index)});
    for (int index = 0; index < 4; ++index)
        AddTransaction({.type = TViewType::SalesReceipt,
                        .date = {2024, 3, 2 + index},
                        .number = std::to_string(2001 + index),
                        .name = zoe,
                        .amount = BalType::FromCents(4000 + 100 * index)});

    // Subscribing comes before the save further down, whose row is expected to arrive as a change.
    BRIDGE(SubscribeToMorvMoneyBarRepositoryEvents)();
    BRIDGE(SetDurationFilter)(30);
    Require(BRIDGE(LaunchMoneyBarForm)(MainWindow(), 0, 0, 900, 600), "the income tracker's window");
    CallBack("RegisterForMorvAllCustomerLoadCommand");
    // One delivery of the customer list, not one customer: at least two exist by now.
    Require(The<MoneyBar>().customerData.size() == 1, "the customer list");

    // Paging is finished before invoice 1010 is saved, so that invoice can only show up as an
    // added row.
    PageThroughAll(kLoad, The<MoneyBar>().moneyBarData, kShown, 1);

    const ULONG invoice = SaveTransaction({.type = TViewType::Invoice,
                                           .date = {2024, 3, 15},
                                           .dueDate = {2024, 4, 14},
                                           .number = "1010",
                                           .name = ada,
                                           .amount = BalType::FromCents(98000)});
    // The row may refer into `rowChanges`, which PlayRowActions clears, so it is printed before
    // that call.
    const auto& row = AddedRow(The<MoneyBar>().rowChanges, invoice);
    Say("The host saves an invoice, and the window adds its row at once:");
    PrintTable({"Id", "Type", "Number", "Customer", "Total", "Due", "Status"},
               {{Field(row, "TransId"), Field(row, "Type"), Field(row, "Num"), Field(row, "Name"), Field(row, "Total"),
                 Field(row, "AmountDue"), Field(row, "Status")}});

    PlayRowActions(zoe, ada);
    // Closing is the last callback, after all the row changes have been counted.
    CallBack("RegisterForMorvMoneyBarCloseCommand");
}

const Scenario kIncome("income", PlayIncome);

} // namespace
