// The batch-delete window: it pages through the customers' transactions, says which checks may not go and why, shows
// what an invoice is linked to, and follows an invoice that the host saves.

#include "standin/control/BatchDelete.h"
#include "platform/windows/Bstr.h"
#include "runner/RowText.h"
#include "runner/Scenario.h"
#include "runner/TrackerPages.h"
#include "standin/control/Clock.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "standin/control/Windows.h"
#include "tessara/trackers.h"

#include <set>

using namespace runner;
using namespace standin;

namespace {

// Both lists load through this one callback; its first argument, "BDT_Invoice" or "BDT_Check",
// chooses between them.
constexpr const char* kLoad = "RegisterForMorvAllTransactionLoadCommand";

// The window shows each guard rail on a line of its own.
std::string OneLine(std::string text)
{
    // Each round removes one line break and adds none, so searching from the start again still
    // comes to an end.
    for (std::size_t at; (at = text.find("\r\n")) != std::string::npos;)
        text.replace(at, 2, " / ");
    return text;
}

// The order of the fields must match kRowHeadings. PageThroughTheInvoices also picks fields by
// position: 0 is the id, 2 the number and 6 whether the row may go.
std::vector<Texts> RowsOf(const std::string& page)
{
    std::vector<Texts> rows;
    for (const std::string_view row : AggregatesOf(page, "MorvAllTxnData"))
        rows.push_back({ElementOf(row, "TransactionId"), ElementOf(row, "MorvTransactionView"),
                        ElementOf(row, "DocNum"), ElementOf(row, "MorvName"), ElementOf(row, "MorvStatus"),
                        ElementOf(row, "LinkedTxns"), ElementOf(row, "TransactionEnabled"),
                        OneLine(ElementOf(row, "GuardrailMsg"))});
    return rows;
}

const Texts kRowHeadings = {"Id", "Type", "Number", "Name", "Status", "Linked", "May go", "Why not"};

// Carries what the later steps need: the customer for the invoice saved at the end, and the
// invoices in order of creation, so that invoices[0] is number 3001, the one with a payment.
struct Company
{
    int ada = 0;
    std::vector<ULONG> invoices;
};

// Five invoices, one of them paid by a payment that went to the bank, and three checks on either side of the
// closing date.
Company AddTheirTransactions()
{
    SetToday({2024, 3, 15});
    // Check 901, dated 2024-02-20, falls before this date; 902 and the paycheck 903, both dated in
    // March, fall after it.
    SetPref("CurrentClosingDate", "2024-02-29");
    // The name has characters that XML must escape and one outside ASCII, so its rows exercise
    // both the unescaping and the code page conversion.
    const int zoe = AddCustomer({.name = AnsiFromUtf8("Zoë & Daughters <Ltd>")});
    Company company{.ada = AddCustomer({.name = "Ada Joinery"})};
    // Index 0 gives number 3001 of 03/01, due 03/10, over 200.00 for Zoë; index 1 gives 3002, a
    // day later, over 201.00 for Ada. Even indexes go to Zoë and odd ones to Ada. The last is due
    // on 03/14, so all five are past due on the day set above.
    for (int index = 0; index < 5; ++index)
        company.invoices.push_back(AddTransaction({.type = TViewType::Invoice,
                                                   .date = {2024, 3, 1 + index},
                                                   .dueDate = {2024, 3, 10 + index},
                                                   .number = std::to_string(3001 + index),
                                                   .name = index % 2 ? company.ada : zoe,
                                                   .amount = BalType::FromCents(20000 + 100 * index)}));
    const ULONG payment = AddTransaction({.type = TViewType::ReceivePayment,
                                          .date = {2024, 3, 6},
                                          .number = "P-17",
                                          .name = zoe,
                                          .amount = BalType::FromCents(8000)});
    // This pays 80.00 of the 200.00 on invoice 3001 and leaves 120.00 open. It is also the one
    // link that ShowWhatIsLinkedTo expects to find.
    LinkTransactions(company.invoices[0], payment, TxnLinkType::Payment, BalType::FromCents(8000));
    // The link to a deposit marks the payment as gone to the bank; PageThroughTheInvoices later
    // requires that its row may not go.
    LinkTransactions(payment, AddTransaction({.type = TViewType::Deposit, .date = {2024, 3, 7}}), TxnLinkType::Deposit);
    AddTransaction({.type = TViewType::Check, .date = {2024, 2, 20}, .number = "901", .name = company.ada});
    AddTransaction({.type = TViewType::Check, .date = {2024, 3, 4}, .number = "902", .name = company.ada});
    AddTransaction({.type = TViewType::Paycheck, .date = {2024, 3, 8}, .number = "903"});
    return company;
}

// Pages of two: each page holds one row more than its limit. Then one unpaged load must hold the same rows.
void PageThroughTheInvoices()
{
    // Taken by reference, so that it shows each load as it arrives; back() is then the latest one.
    const auto& pages = The<BatchDeleteTransactions>().data;
    std::vector<Texts> counts;
    std::set<std::string> seen;
    std::size_t total = 0;
    // The limit of twenty pages ends the loop even if the callback keeps answering that there are
    // more.
    for (bool more = true; more && counts.size() < 20;)
    {
        more = CallBack<bool>(kLoad, "BDT_Invoice", true, 2, "", "");
        const auto rows = RowsOf(pages.back());
        total += rows.size();
        for (const Texts& row : rows)
            seen.insert(row[0]);
        counts.push_back({std::to_string(counts.size() + 1), std::to_string(rows.size()), more ? "yes" : "no"});
        // The page has just been counted, so a size of 1 means the first page.
        if (counts.size() == 1)
        {
            Say("The first page of the customers' transactions:");
            PrintTable(kRowHeadings, rows);
        }
    }
    Say("Paging through:");
    PrintTable({"Page", "Rows", "More"}, counts);
    CallBack<bool>(kLoad, "BDT_Invoice", false, 0, "", "");
    std::set<std::string> whole;
    std::vector<Texts> deposited;
    for (const Texts& row : RowsOf(pages.back()))
    {
        whole.insert(row[0]);
        if (row[2] == "P-17")
            deposited.push_back(row);
    }
    // Equal counts show that no id came twice, and equal sets show that the pages missed nothing
    // and brought nothing extra.
    Require(total == seen.size() && seen == whole, "every row exactly once");
    Say("Every one of the " + std::to_string(total) + " transactions came exactly once, as in one unpaged load.");
    Require(deposited.size() == 1 && deposited[0][6] == "false", "the deposited payment to stay");
    Say("A payment that went to the bank stays:");
    PrintTable(kRowHeadings, deposited);
}

void ShowWhatIsLinkedTo(ULONG invoice)
{
    BSTR links = nullptr;
    BRIDGE(GetBDTLinksForTransaction)(&links, static_cast<LONG>(invoice));
    // The text is copied before the BSTR is freed, and the copy must stay alive through the loop
    // below, since AggregatesOf returns views into it. A null result counts as an empty text,
    // which gives no rows and so fails the check for one link.
    const std::string linked = AnsiFromWide(links ? links : L"");
    SysFreeString(links);
    std::vector<Texts> linkRows;
    for (const std::string_view link : AggregatesOf(linked, "Link"))
        linkRows.push_back({ElementOf(link, "TxnType"), ElementOf(link, "TxnNumber"), ElementOf(link, "Date"),
                            ElementOf(link, "Amount")});
    Require(linkRows.size() == 1, "the invoice's payment");
    Say("Before deleting invoice 3001 the window shows what is linked to it:");
    PrintTable({"Type", "Number", "Date", "Amount"}, linkRows);
}

void FollowASavedInvoice(int name)
{
    const ULONG saved = SaveTransaction({.type = TViewType::Invoice,
                                         .date = {2024, 3, 15},
                                         .dueDate = {2024, 4, 14},
                                         .number = "3010",
                                         .name = name,
                                         .amount = BalType::FromCents(98000)});
    // No reload is requested after the save: the row has to arrive as a row change, and AddedRow
    // accepts it only if it is the sole change so far and carries the saved id.
    const auto& row = AddedRow(The<BatchDeleteTransactions>().rowChanges, saved);
    Say("The host saves an invoice, and the window adds its row at once:");
    PrintTable({"Id", "Type", "Number", "Name", "Total", "Status", "May go"},
               {{Field(row, "TransId"), Field(row, "Type"), Field(row, "Num"), Field(row, "Name"), Field(row, "Total"),
                 Field(row, "Status"), Field(row, "TransactionEnabled")}});
}

void PlayBatchDelete()
{
    // The sample transactions are added before the subscription and the window, and only one more
    // is saved afterwards. Another save in between could break AddedRow's demand for a single
    // change.
    const Company company = AddTheirTransactions();
    BRIDGE(SubscribeToMorvBatchDeleteTransactionRepositoryEvents)();
    Require(BRIDGE(LaunchBatchDeleteTransactionForm)(MainWindow(), 0, 0, 900, 600), "the batch-delete window");
    CallBack("RegisterForMorvBDTAllEntityLoadCommand");
    Require(The<BatchDeleteTransactions>().entityData.size() == 1, "the name list");

    PageThroughTheInvoices();
    CallBack<bool>(kLoad, "BDT_Check", false, 0, "", "");
    Say("The checks, with the books closed on 02/29/2024:");
    // The checks were the last load, so back() holds them and not the invoices.
    PrintTable(kRowHeadings, RowsOf(The<BatchDeleteTransactions>().data.back()));
    ShowWhatIsLinkedTo(company.invoices[0]);
    FollowASavedInvoice(company.ada);

    // The window is closed through its own callback while the company is still open, as Play
    // closes the company and unloads the library only after this function returns.
    CallBack("RegisterForMorvBatchDeleteTransactionCloseCommand");
}

const Scenario kBatchDelete("batch-delete", PlayBatchDelete);

} // namespace
