// The expense tracker: the window pages through purchase orders, open and paid bills, prints a bill, pays one, and
// the paid bill reaches it at once.

#include "runner/Scenario.h"
#include "runner/TrackerPages.h"
#include "standin/control/Bills.h"
#include "standin/control/ExpenseTracker.h"
#include "standin/control/Lists.h"
#include "standin/control/MoneyBar.h"
#include "standin/control/Printing.h"
#include "standin/control/Transactions.h"
#include "standin/control/Windows.h"
#include "tessara/trackers.h"

#include <algorithm>

using namespace runner;
using namespace standin;

namespace {

constexpr const char* kLoad = "RegisterForMorvAllExpenseTransactionLoadCommand";

// Each pair is a heading and the field shown under it. Id has to stay first, because PayAndFollow
// finds the bill by that position, and its own headings repeat this order.
const std::vector<ShownElement> kShown = {
    {"Id", "TransactionId"},  {"Type", "MorvTransactionView"}, {"Number", "DocNum"},
    {"Vendor", "MorvName"},   {"Amount", "MorvAmount"},        {"Balance", "BalanceDue"},
    {"Status", "MorvStatus"}, {"Days late", "Aging"},          {"Paid", "Paid"},
};

// Purchase orders and bills of two vendors, and a bill payment; the last bill's id comes back.
ULONG AddTheirTransactions()
{
    const int bank = AddAccount({.name = "Checking"});
    const int tiles = AddVendor({.name = AnsiFromUtf8("Carrelage Müller & Fils <SA>"), .phone = "555-0142"});
    const int timber = AddVendor({.name = "Timber Yard"});
    // The orders alternate between the vendors, tiles, timber, tiles, with amounts of 600.00,
    // 625.00 and 650.00.
    for (int index = 0; index < 3; ++index)
        AddTransaction({.type = TViewType::PurchaseOrder,
                        .date = {2024, 3, 1 + index},
                        .number = "PO-" + std::to_string(31 + index),
                        .name = index % 2 ? timber : tiles,
                        .amount = BalType::FromCents(60000 + 2500 * index)});
    ULONG bill = 0;
    // Each pass overwrites bill, so the id returned is that of the fifth: B-705 from the tile
    // vendor, dated 24 February, due 14 March, for 450.00.
    for (int index = 0; index < 5; ++index)
        bill = AddTransaction({.type = TViewType::Bill,
                               .date = {2024, 2, 20 + index},
                               .dueDate = {2024, 3, 10 + index},
                               .number = "B-" + std::to_string(701 + index),
                               .name = index % 2 ? timber : tiles,
                               .account = bank,
                               .amount = BalType::FromCents(41000 + 1000 * index)});
    // This payment of 250.00 is entered on its own and names no bill, so it gives the tracker a
    // payment to list without being tied to one of the bills above.
    AddTransaction({.type = TViewType::BillPaymentCheck,
                    .date = {2024, 3, 4},
                    .number = "1201",
                    .name = timber,
                    .account = bank,
                    .amount = BalType::FromCents(25000),
                    .paid = true});
    return bill;
}

// The window pays the bill through the host's command, and the window hears of the paid bill at once.
void PayAndFollow(int id, ULONG bill)
{
    // The answer to the pay-bills request is arranged beforehand, because the command below is
    // expected to have paid the bill by the time it returns.
    PayBillsWhenAsked();
    Require(BRIDGE(ExecuteExpenseTrackerOperation)(id, "Pay Bill"), "the pay-bills command");
    Require(FindTransaction(bill, TViewType::Bill)->paid, "the bill to be paid");
    std::vector<Texts> updates;
    // One change may carry several rows, hence the inner loop. Each row is taken by value because
    // the kind of change is put in front of it, which moves the Id from position 0 to 1.
    for (const auto& change : The<ExpenseTracker>().rowChanges)
    {
        const char* what = change.change == ExpenseTracker::Change::Added     ? "added"
                           : change.change == ExpenseTracker::Change::Updated ? "updated"
                                                                              : "removed";
        for (Texts row : ShownRows(change.xml, kShown))
        {
            row.insert(row.begin(), what);
            updates.push_back(row);
        }
    }
    // An "updated" row with the bill's id is enough. Other changes may arrive with it, and they
    // are printed but not required.
    const bool billUpdated = std::any_of(updates.begin(), updates.end(), [&](const Texts& row) {
        return row[0] == "updated" && row[1] == std::to_string(id);
    });
    Require(billUpdated, "the paid bill to reach the window");
    Say("The window pays it through the host's pay-bills command, and its rows change at once:");
    PrintTable({"Change", "Id", "Type", "Number", "Vendor", "Amount", "Balance", "Status", "Days late", "Paid"},
               updates);
}

void PlayExpenses()
{
    const ULONG bill = AddTheirTransactions();
    // The subscription is made before anything is paid, as PayAndFollow looks for the paid bill
    // among the changes sent to the window and does not load the list again.
    BRIDGE(SubscribeToMorvExpenseTrackerRepositoryEvents)();
    Require(BRIDGE(LaunchExpenseTrackerForm)(MainWindow(), 0, 0, 900, 600), "the expense tracker's window");
    CallBack("RegisterForMorvAllVendorLoadCommand");
    // The size counts deliveries to the window, not vendors: two vendors were added above, yet a
    // single load must give one entry.
    Require(The<MoneyBar>().vendorData.size() == 1, "the vendor list");

    // A row of the three lists is known by its id and its type.
    PageThroughAll(kLoad, The<MoneyBar>().expenseTrackerData, kShown, 2);

    // The tracker's operations take the id as an int, while the stored transactions are looked up
    // by the ULONG.
    const int id = static_cast<int>(bill);
    Require(BRIDGE(ExecuteExpenseTrackerOperation)(id, "PrintBill"), "the bill to print");
    const auto& printed = The<Printing>().printed;
    // The size is tested before printed[0] is read, and it also fails if the bill was printed
    // twice.
    Require(printed.size() == 1 && printed[0].recNum == bill, "the host to print the bill");
    Say("The window prints bill " + std::to_string(id) + ", and the host prints it through " + printed[0].how + ".");

    PayAndFollow(id, bill);

    CallBack("RegisterForMorvExpenseTrackerCloseCommand");
}

const Scenario kExpenses("expenses", PlayExpenses);

} // namespace
