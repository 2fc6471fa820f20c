// The warehouse's purchase-order screen receives two orders of the sample company. The first comes as an item
// receipt: the drills into Bay 2 with their serial numbers (a first try with a number short is refused, and nothing is
// saved), the paving stone into Bay 1. The second, of stone by the pallet, comes as a bill, and its quantity is
// corrected from pallets to stones. The stock of each bin of the main yard is shown before and after.

#include "platform/windows/Bstr.h"
#include "runner/JsonReply.h"
#include "runner/Scenario.h"
#include "standin/control/Inventory.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Tracking.h"
#include "standin/control/Transactions.h"
#include "tessara/inventory.h"

#include <sstream>

using namespace runner;
using namespace standin;

namespace {

using boost::property_tree::ptree;

// Record numbers of the yard, its bins and the items whose stock is shown. The order of bins and
// items fixes the order of the rows that StockRows makes.
struct Yard
{
    int yard = 0;
    std::vector<int> bins;
    std::vector<int> items;
};

// Prints through a stream so that whole quantities carry no decimals: 120 and not 120.00. The
// stream's default of six significant digits suits the small numbers here; a million would come
// out as 1e+06.
std::string Quantity(const BalType& quantity)
{
    std::ostringstream text;
    text << Bal2Double(quantity);
    return text.str();
}

// Record number 0 stands for no entry and is shown as "-", without a look into the list.
std::string NameOf(EdListTypeType list, int recNum)
{
    return recNum ? ListStore::Of(list).At(recNum).qualifiedName : "-";
}

// Makes a row for every pair of item and bin, with "0" where nothing is stored. The number and
// order of rows thus depend on the yard alone, which lets PlayReceiving set two snapshots side by
// side.
std::vector<Texts> StockRows(const Yard& yard)
{
    std::vector<Texts> rows;
    for (const int item : yard.items)
        for (const int bin : yard.bins)
        {
            const RsbBalances* bins = BinStockAt(item, yard.yard);
            // Without balances for the item there is no end() to compare with, so an empty
            // iterator takes the place; the test of bins below comes first and keeps it from being
            // used.
            const auto found = bins ? bins->find(bin) : RsbBalances::const_iterator();
            rows.push_back({NameOf(EdListTypeType::Items, item), NameOf(EdListTypeType::Sites, bin),
                            bins && found != bins->end() ? Quantity(found->second) : "0"});
        }
    return rows;
}

void ShowOrders()
{
    Say("The purchase-order screen lists the open orders:");
    std::vector<Texts> rows;
    const ptree document = JsonReply(BRIDGE(RefreshPurchaseOrdersList)());
    for (const auto& [key, order] : document.get_child("PurchaseOrders"))
        rows.push_back(
            {order.get<std::string>("Number"), order.get<std::string>("Vendor"), order.get<std::string>("Date")});
    PrintTable({"Order", "Vendor", "Date"}, rows);
}

// What one receiving attempt gave back. The status starts at -1 and the record number at 0, so the
// printed row shows when the call left them as they were.
struct Received
{
    int result = 0;
    int recNum = 0;
    int status = -1;
    std::string faults;
};

// Sends one request and prints its outcome, whether saved or refused, leaving the judgement to the
// caller. A bill of 0 asks for an item receipt and 1 for a bill. The request is taken by value
// because the call wants a writable buffer.
Received Receive(int bill, ULONG order, std::string request)
{
    Received received;
    wchar_t* faults = nullptr;
    received.result = BRIDGE(ReceiveItemsIntoInventory)(bill, static_cast<int>(order), received.recNum, request.data(),
                                                        0, faults, received.status);
    // The faults stay null when there are none. Otherwise this function owns the text and frees it
    // once it is copied.
    if (faults)
    {
        received.faults = Narrowed(faults);
        SysFreeString(faults);
    }
    PrintTable({"Saved", "Status", "New record", "Faults"},
               {{std::to_string(received.result), std::to_string(received.status), std::to_string(received.recNum),
                 received.faults.empty() ? "-" : received.faults}});
    return received;
}

// The record number must belong to a saved transaction of the given type, since the result of the
// search is dereferenced at once. PlayReceiving therefore requires the save before calling this.
void ShowLines(ULONG recNum, TViewType type, const std::string& title)
{
    Say(title);
    std::vector<Texts> rows;
    for (const TransactionLine& line : FindTransaction(recNum, type)->lines)
        rows.push_back({std::to_string(line.receives), NameOf(EdListTypeType::Items, line.item),
                        Quantity(line.quantity), NameOf(EdListTypeType::Sites, line.site),
                        line.serialNumbers.empty() ? "-" : line.serialNumbers});
    PrintTable({"Order line", "Item", "Quantity", "Bin", "Serial numbers"}, rows);
}

// Writes one member of the request, keyed by the order line's id, such as
// "3101":{"Qty":"2","Bin":7,"SerialNum":"D-1001"}. The caller adds the outer braces and commas.
// Nothing is escaped, so quantity and serial numbers must hold no quotes or backslashes.
std::string Line(ULONG id, const std::string& qty, int bin, const std::string& serials)
{
    return "\"" + std::to_string(id) + "\":{\"Qty\":\"" + qty + "\",\"Bin\":" + std::to_string(bin) +
           ",\"SerialNum\":\"" + serials + "\"}";
}

void PlayReceiving()
{
    SetPref("MultiSite", true);
    SetPref("RSB", true);
    SetPref("SerialNumberPurchases", true);
    Yard yard;
    yard.yard = FindInList(EdListTypeType::Sites, "Main yard");
    const int bay1 = FindInList(EdListTypeType::Sites, "Main yard:Bay 1");
    const int stone = FindInList(EdListTypeType::Items, "Paving stone <40 cm");
    // \xFC is the u with two dots in the Windows ANSI code page. A hex escape runs on as long as
    // hex digits follow; the "l" is none, so it ends where it should.
    const int vendor = FindInList(EdListTypeType::Names, "M\xFCller Stone & Slate");
    Require(yard.yard && bay1 && stone && vendor, "the sample company's yard, bay, paving stone and stone merchant");
    const int bay2 = AddSite({.name = "Bay 2", .parent = yard.yard});
    const int drill = AddItem({.name = "Cordless drill", .type = ItemType::Inventory, .serialNumbers = {"D-0999"}});
    // FromCents counts hundredths for quantities as well as for money: 5000 is 50 stones to a
    // pallet, and the 4000 below is 40 stones in stock.
    const int pallet = AddUnit({.name = "Pallet of 50", .baseUnits = BalType::FromCents(5000)});
    AddStock(stone, yard.yard, BalType::FromCents(4000), bay1);
    yard.bins = {bay1, bay2};
    yard.items = {stone, drill};

    const ULONG first = AddTransaction(
        {.type = TViewType::PurchaseOrder,
         .date = {2024, 3, 4},
         .number = "PO-31",
         .name = vendor,
         .amount = BalType::FromCents(318000),
         .lines = {{.id = 3101, .item = drill, .quantity = BalType::FromCents(200), .site = yard.yard},
                   {.id = 3102, .item = stone, .quantity = BalType::FromCents(12000), .site = yard.yard}}});
    const ULONG second = AddTransaction(
        {.type = TViewType::PurchaseOrder,
         .date = {2024, 3, 8},
         .number = "PO-32",
         .name = vendor,
         .amount = BalType::FromCents(270000),
         .lines = {
             {.id = 3201, .item = stone, .quantity = BalType::FromCents(300), .site = yard.yard, .unit = pallet}}});
    ShowOrders();
    // Has to be taken before the first order is received, since nothing later could bring these
    // quantities back.
    const std::vector<Texts> before = StockRows(yard);
    Say("The stock of the main yard's bins before:");
    PrintTable({"Item", "Bin", "Quantity"}, before);

    Say("PO-31 as an item receipt, the drills with one serial number short:");
    // Two drills with a single serial number. The line with the paving stone is in order, yet the
    // whole request is refused, and the same order is then sent again with both numbers.
    const Received refused =
        Receive(0, first, "{" + Line(3101, "2", bay2, "D-1001") + "," + Line(3102, "120", bay1, "") + "}");
    Require(refused.result == 0 && refused.status == kReceiveSerialNumberFaults, "the receipt refused");
    Say("Again, with both numbers:");
    const Received receipt =
        Receive(0, first, "{" + Line(3101, "2", bay2, "D-1001,D-1002") + "," + Line(3102, "120", bay1, "") + "}");
    Require(receipt.result == 1 && receipt.status == kReceiveSaved, "the item receipt saved");
    ShowLines(static_cast<ULONG>(receipt.recNum), TViewType::ItemReceipt, "The item receipt:");

    Say("PO-32 as a bill; the screen counts pallets:");
    // The quantity 3 is in the order line's unit, a pallet of 50, so the bill is to hold 3 x 50 =
    // 150 stones, written as FromCents(15000) below. These go into Bay 2, apart from the 120
    // stones received into Bay 1.
    const Received bill = Receive(1, second, "{" + Line(3201, "3", bay2, "") + "}");
    Require(bill.result == 1 && bill.status == kReceiveSaved, "the bill saved");
    ShowLines(static_cast<ULONG>(bill.recNum), TViewType::Bill, "The bill, in stones:");
    Require(FindTransaction(static_cast<ULONG>(bill.recNum), TViewType::Bill)->lines[0].quantity ==
                BalType::FromCents(15000),
            "three pallets received as 150 stones");
    // Counts over the whole scenario, so neither the refused try nor the item receipt may have
    // added an event of this number.
    Require(UsageTexts(242).size() == 1, "one usage event of the correction");

    std::vector<Texts> rows;
    const std::vector<Texts> after = StockRows(yard);
    // Pairs the snapshots by row number alone. This holds because both come from the same yard,
    // whose bins and items do not change in between.
    for (std::size_t row = 0; row < after.size(); ++row)
        rows.push_back({after[row][0], after[row][1], before[row][2], after[row][2]});
    Say("The stock of the main yard's bins, before and after:");
    PrintTable({"Item", "Bin", "Before", "After"}, rows);
    Require(FindTransaction(first, TViewType::PurchaseOrder)->received &&
                FindTransaction(second, TViewType::PurchaseOrder)->received,
            "both orders received");
    ShowOrders();
}

const Scenario kReceiving("receiving", PlayReceiving);

} // namespace
