// Receiving a purchase order into inventory: the new item receipt or bill holds only the lines received, with their
// quantities, bins and serial numbers; its goods come into the bins, and the order is linked to it.

#include "platform/host/FeatureServicesLib/PurchaseOrderDM.h"
#include "platform/host/TransactionsLib/TransactionKinds.h"
#include "platform/interop/Recommendations.h"
#include "standin/control/Company.h"
#include "standin/control/Configuration.h"
#include "standin/control/Inventory.h"
#include "standin/control/Lists.h"
#include "standin/control/Log.h"
#include "standin/control/Preferences.h"
#include "standin/control/Tracking.h"
#include "standin/control/Transactions.h"
#include "tessara/inventory.h"
#include "tests/support/FaultSweep.h"

namespace {

struct Company
{
    int yard = 0;
    int bay = 0;
    int shelf = 0;
    int drill = 0;
    int stone = 0;
    int box = 0; // of 12
    ULONG order = 0;
};

Company g_company;

// An order of five lines: two drills (tracked by serial number), two boxes of 12 stones, and three more of stone.
ULONG AddOrder()
{
    const auto line = [](ULONG id, int item, std::int64_t cents, int unit = 0) {
        return TransactionLine{
            .id = id, .item = item, .quantity = BalType::FromCents(cents), .site = g_company.yard, .unit = unit};
    };
    const Company& c = g_company;
    return g_company.order =
               AddTransaction({.type = TViewType::PurchaseOrder,
                               .number = "PO-1",
                               .name = FindInList(EdListTypeType::Names, "Stone & Co"),
                               .amount = BalType::FromCents(50000),
                               .lines = {line(51, c.drill, 200), line(52, c.stone, 200, c.box), line(53, c.stone, 500),
                                         line(54, c.stone, 100), line(55, c.stone, 100)}});
}

void ArrangeOrder()
{
    OpenCompany();
    SetPref("MultiSite", true);
    SetPref("RSB", true);
    SetPref("SerialNumberPurchases", true);
    Company& company = g_company;
    company.yard = AddSite({.name = "Yard"});
    company.bay = AddSite({.name = "Bay", .parent = company.yard});
    company.shelf = AddSite({.name = "Shelf", .parent = company.yard});
    company.drill = AddItem({.name = "Drill", .type = ItemType::Inventory, .serialNumbers = {"A0"}});
    company.stone = AddItem({.name = "Stone", .type = ItemType::Inventory});
    company.box = AddUnit({.name = "Box of 12", .baseUnits = BalType::FromCents(1200)});
    AddVendor({.name = "Stone & Co"});
    AddOrder();
}

struct Outcome
{
    int result = -2;
    int newRecNum = -2;
    int status = -2;
    std::string faults = "<none>";
};

Outcome Receive(int bill, const std::string& request, int skipChecks = 0, int order = -1)
{
    Outcome outcome;
    wchar_t* faults = nullptr;
    std::string text = request;
    outcome.result = ReceiveItemsIntoInventory(bill, order < 0 ? static_cast<int>(g_company.order) : order,
                                               outcome.newRecNum, text.data(), skipChecks, faults, outcome.status);
    if (faults)
        outcome.faults = TakeBstr(faults);
    return outcome;
}

std::string Line(ULONG id, const std::string& qty, int bin, const std::string& serials)
{
    return "\"" + std::to_string(id) + "\":{\"Qty\":\"" + qty + "\",\"Bin\":" + std::to_string(bin) +
           ",\"SerialNum\":\"" + serials + "\"}";
}

BalType Units(std::int64_t cents)
{
    return BalType::FromCents(cents);
}

BalType InBin(int item, int bin)
{
    const RsbBalances* bins = BinStockAt(item, g_company.yard);
    const auto found = bins ? bins->find(bin) : RsbBalances::const_iterator();
    return bins && found != bins->end() ? found->second : Units(0);
}

class Receiving : public HostTest
{
protected:
    Receiving() { ArrangeOrder(); }

    const Company& c = g_company;
};

TEST_F(Receiving, TheNamedLinesGoIntoTheirBinsAsAnItemReceipt)
{
    // Line 54 is received as nothing, 55 as blank; 52 is not named; a second member for 51 is not read.
    const Outcome outcome = Receive(0, "{" + Line(51, "2", c.bay, "A1,A2") + "," + Line(53, "3", c.shelf, "") + "," +
                                           Line(54, "0", c.bay, "") + "," + Line(55, "", c.bay, "") + "," +
                                           Line(51, "9", c.shelf, "B1") + "}");
    EXPECT_EQ(outcome.result, 1);
    EXPECT_EQ(outcome.status, kReceiveSaved);
    EXPECT_EQ(outcome.faults, "<none>");
    const auto receipt = FindTransaction(static_cast<ULONG>(outcome.newRecNum), TViewType::ItemReceipt);
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->name, FindTransaction(c.order)->name);
    ASSERT_EQ(receipt->lines.size(), 2u);
    EXPECT_EQ(receipt->lines[0].receives, 51u);
    EXPECT_EQ(receipt->lines[0].quantity, Units(200));
    EXPECT_EQ(receipt->lines[0].site, c.bay);
    EXPECT_EQ(receipt->lines[0].serialNumbers, "A1,A2");
    EXPECT_EQ(receipt->lines[1].receives, 53u);
    EXPECT_EQ(receipt->lines[1].quantity, Units(300));
    EXPECT_EQ(receipt->lines[1].site, c.shelf);

    EXPECT_EQ(InBin(c.drill, c.bay), Units(200));
    EXPECT_EQ(InBin(c.stone, c.shelf), Units(300));
    EXPECT_EQ(*StockAt(c.stone, c.yard), Units(300));
    EXPECT_THAT(InList<ItemRecord>(c.drill).serialNumbers, ElementsAre("A0", "A1", "A2"));
    ASSERT_EQ(LinksOf(c.order).size(), 1u);
    EXPECT_EQ(LinksOf(c.order)[0].linkedRecNum, static_cast<ULONG>(outcome.newRecNum));
    // Some of the order is still to come.
    EXPECT_FALSE(FindTransaction(c.order)->received);
    EXPECT_THAT(Logged(Util::kLogInformation), Contains("Successfully saved the PO to ItemReceipt/Bill."));
}

// The quantity is corrected to the line's unit unless the remote switch says the screen has done it already.
TEST_F(Receiving, ABillCorrectsTheQuantityToTheLinesUnit)
{
    for (const bool switchedOn : {true, false})
    {
        if (switchedOn)
            SetSwitch("RTB2022", "PurchaseOrderUom");
        else
            The<Configuration>().switches.clear();
        AddOrder();
        const BalType before = InBin(c.stone, c.bay);
        const std::string all = "{" + Line(51, "2", c.bay, std::string(switchedOn ? "A1,A2" : "A3,A4")) + "," +
                                Line(52, "2", c.bay, "") + "," + Line(53, "5", c.bay, "") + "," +
                                Line(54, "1", c.bay, "") + "," + Line(55, "1", c.bay, "") + "}";
        const Outcome outcome = Receive(1, all);
        ASSERT_EQ(outcome.result, 1) << switchedOn;
        const auto bill = FindTransaction(static_cast<ULONG>(outcome.newRecNum), TViewType::Bill);
        ASSERT_NE(bill, nullptr);
        EXPECT_EQ(bill->lines[1].quantity, Units(switchedOn ? 200 : 2400));
        EXPECT_EQ(bill->lines[0].quantity, Units(200)); // no unit, never corrected
        EXPECT_EQ(BalSubtract(InBin(c.stone, c.bay), before), Units(switchedOn ? 900 : 3100));
        // The whole order came.
        EXPECT_TRUE(FindTransaction(c.order, TViewType::PurchaseOrder)->received);
    }
    // One event, for the one line that was corrected.
    EXPECT_THAT(UsageTexts(242), ElementsAre(StartsWith("Event=RTB2022_Order_And_Quantity_Correction,"
                                                        "UserAction=UOM Purchase Order Management,"
                                                        "AccessPoint=Receiving Quantity from service,")));
}

// What came before counts: the order is received when the receipts made from it have brought all of its lines.
TEST_F(Receiving, AnOrderReceivedInTwoPartsIsReceivedWithTheSecond)
{
    const Outcome first = Receive(0, "{" + Line(51, "2", c.bay, "A1,A2") + "," + Line(52, "2", c.bay, "") + "," +
                                         Line(53, "3", c.shelf, "") + "," + Line(54, "1", c.bay, "") + "," +
                                         Line(55, "1", c.bay, "") + "}");
    ASSERT_EQ(first.result, 1);
    EXPECT_FALSE(FindTransaction(c.order, TViewType::PurchaseOrder)->received) << "two of line 53 are still to come";
    EXPECT_THAT(TakeLocal(RefreshPurchaseOrdersList()), HasSubstr("PO-1"));

    const Outcome second = Receive(1, "{" + Line(53, "2", c.shelf, "") + "}");
    ASSERT_EQ(second.result, 1);
    EXPECT_EQ(InBin(c.stone, c.shelf), Units(500));
    EXPECT_THAT(LinksOf(c.order), SizeIs(2));
    EXPECT_TRUE(FindTransaction(c.order, TViewType::PurchaseOrder)->received);
    EXPECT_THAT(TakeLocal(RefreshPurchaseOrdersList()), Not(HasSubstr("PO-1")));
}

TEST_F(Receiving, SerialNumberFaultsSaveNothing)
{
    const std::string request = "{" + Line(51, "2", c.bay, "A0") + "," + Line(53, "1", c.bay, "X9,X8") + "}";
    SetPref("SerialNumberPurchases", true);
    const std::size_t before = AllTransactions().size();
    const Outcome outcome = Receive(0, request);
    EXPECT_EQ(outcome.result, 0);
    EXPECT_EQ(outcome.status, kReceiveSerialNumberFaults);
    EXPECT_EQ(outcome.newRecNum, -1);
    EXPECT_EQ(outcome.faults, "!53~The quantity 1 needs as many serial numbers; 2 entered.-"
                              "!51~The quantity 2 needs as many serial numbers; 1 entered.-Serial number A0 is "
                              "already in stock.");
    EXPECT_EQ(AllTransactions().size(), before);
    EXPECT_EQ(BinStockAt(c.drill, c.yard), nullptr);

    const Outcome skipped = Receive(0, request, 1);
    EXPECT_EQ(skipped.result, 1);
    EXPECT_EQ(skipped.status, kReceiveSaved);
    EXPECT_EQ(CallCount("CTransactionForm::GeneralSerialOrLotNumberValidation"), 2u);
}

TEST_F(Receiving, WithBinsOffTheBinIsReadButNotSet)
{
    SetPref("RSB", false);
    SetPref("SerialNumberPurchases", false);
    EXPECT_EQ(Receive(0, "{\"53\":{\"Qty\":\"1\",\"Bin\":\"x\",\"SerialNum\":\"\"}}").result, 0);
    const Outcome outcome = Receive(0, "{" + Line(53, "1", c.bay, "S1") + "}");
    ASSERT_EQ(outcome.result, 1);
    const auto receipt = FindTransaction(static_cast<ULONG>(outcome.newRecNum), TViewType::ItemReceipt);
    EXPECT_EQ(receipt->lines[0].site, c.yard);
    EXPECT_EQ(receipt->lines[0].serialNumbers, "");
}

// A line that the host does not give cannot be one that the request names, and is taken out as those are.
TEST_F(Receiving, ALineTheHostDoesNotGiveIsNotReceived)
{
    // The lines are visited from the last; all but the first, 51, are given.
    Fail("CTransaction::GetLine", Fault::Status, 4);
    const Outcome outcome = Receive(0, "{" + Line(51, "2", c.bay, "A1,A2") + "," + Line(53, "3", c.shelf, "") + "}");
    EXPECT_EQ(CallCount("CTransaction::GetLine"), 5u);
    ClearFaults();
    EXPECT_EQ(outcome.result, 1);
    const auto receipt = FindTransaction(static_cast<ULONG>(outcome.newRecNum), TViewType::ItemReceipt);
    ASSERT_NE(receipt, nullptr);
    ASSERT_EQ(receipt->lines.size(), 1u);
    EXPECT_EQ(receipt->lines[0].receives, 53u);
    EXPECT_EQ(InBin(c.drill, c.bay), Units(0));
    EXPECT_EQ(InBin(c.stone, c.shelf), Units(300));
}

TEST_F(Receiving, WhatStopsItAndWhatItSays)
{
    const std::string good = "{" + Line(53, "1", c.bay, "") + "}";
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        std::string request;
        int order; // -1: the order
        Outcome expected;
        const char* logged;
    };
    const Case cases[] = {
        {"no order", [] {}, good, 0, {0, 7, 7}, nullptr},
        {"not JSON", [] {}, "{\"53\":", -1, {0, -1, 7}, "Error in ReceiveItemsIntoInventory"},
        {"no Bin",
         [] {},
         "{\"53\":{\"Qty\":\"1\",\"SerialNum\":\"\"}}",
         -1,
         {0, -1, 7},
         "Error in ReceiveItemsIntoInventory"},
        {"Bin not an integer",
         [] {},
         "{\"53\":{\"Qty\":\"1\",\"Bin\":\"2.5\",\"SerialNum\":\"\"}}",
         -1,
         {0, -1, 7},
         "Error in ReceiveItemsIntoInventory"},
        {"order missing", [] {}, good, 999, {0, -1, kReceiveOrderNotOpened}, nullptr},
        {"receipt not made", [] { Fail("CItemReceipt::Create"); }, good, -1, {0, -1, 7}, nullptr},
        {"vendor step failed", [] { Fail("CItemReceipt::LinkPurchaseOrders"); }, good, -1, {0, -1, 7}, nullptr},
        {"save refused",
         [] { Fail("CTransaction::Save"); },
         good,
         -1,
         {0, -1, kReceiveNotSaved},
         "Failed to Save the ItemReceipt/Bill. HRESULT: 0x80004005"},
        // Last, for the script stays.
        {"vendor refused",
         [] { Script("CItemReceipt::LinkPurchaseOrders", CPurchaseTransaction::kVendorRefused); },
         good,
         -1,
         {0, -1, kReceiveVendorRefused},
         nullptr},
    };
    for (const Case& each : cases)
    {
        ClearFaults();
        ClearLog();
        ClearJournal();
        each.arrange();
        Outcome outcome;
        outcome.newRecNum = 7;
        outcome.status = 7;
        wchar_t* faults = nullptr;
        std::string text = each.request;
        outcome.result = ReceiveItemsIntoInventory(0, each.order < 0 ? static_cast<int>(c.order) : each.order,
                                                   outcome.newRecNum, text.data(), 0, faults, outcome.status);
        EXPECT_EQ(faults, nullptr) << each.name;
        EXPECT_EQ(outcome.result, each.expected.result) << each.name;
        EXPECT_EQ(outcome.newRecNum, each.expected.newRecNum) << each.name;
        EXPECT_EQ(outcome.status, each.expected.status) << each.name;
        if (each.logged)
        {
            EXPECT_THAT(LoggedErrors(), Contains(HasSubstr(each.logged))) << each.name;
        }
        // A request that cannot be read opens nothing.
        if (each.expected.newRecNum == -1 && each.logged && std::string(each.name) != "save refused")
        {
            EXPECT_EQ(CallCount("CPurchaseOrder::Create"), 0u) << each.name;
        }
        EXPECT_EQ(LinksOf(c.order).size(), 0u) << each.name;
    }
}

TEST_F(Receiving, TheListsAreTheHostsTexts)
{
    auto& orders = POFW::PurchaseOrdersListMgr::Instance();
    const int order = static_cast<int>(c.order);
    EXPECT_EQ(TakeLocal(RefreshPurchaseOrdersList()), orders.SerializeOpenPurchaseOrderHeaders());
    EXPECT_THAT(TakeLocal(RefreshPurchaseOrdersList()), HasSubstr("PO-1"));
    EXPECT_EQ(TakeLocal(GetItemsFromPurchaseorder(order)), orders.SerializePurchaseOrderLineItems(order));
    EXPECT_EQ(TakeLocal(GetItemsRecNumFromPurchaseorder(order)),
              orders.SerializePurchaseOrderLineItemsRecNum(order, false));
    EXPECT_EQ(TakeLocal(GetPreferredBinForItemsInPO(order)), orders.GetPreferredBinForItemsInPO(order));
    EXPECT_THAT(TakeLocal(GetItemsRecNumFromPurchaseorder(order)), HasSubstr("\"TargetID\":\"55\""));
}

TEST_F(Receiving, AMovedRecommendationLibraryLeavesItsSourceEmpty)
{
    RecommendationLibInterop source("Receiving");
    RecommendationLibInterop moved(std::move(source));
    std::vector<RecommendationInterop*> found;
    moved.GetRecommendations(found);
    source.GetRecommendations(found); // NOLINT(bugprone-use-after-move): what is left is the point
    EXPECT_THAT(CallsTo("RecommendationLibInterop::GetRecommendations"),
                ElementsAre(ElementsAre("Receiving"), ElementsAre("")));
}

FAULT_SWEEP(Receiving,
            {.name = "ReceiptWithBinsAndSerialNumbers",
             .arrange = ArrangeOrder,
             .act =
                 [] {
                     Receive(0, "{" + Line(51, "2", g_company.bay, "A1,A2") + "," + Line(53, "3", g_company.shelf, "") +
                                    "}");
                 }},
            {.name = "BillWithUnitCorrection", .arrange = ArrangeOrder, .act = [] {
                 Receive(1, "{" + Line(52, "2", g_company.bay, "") + "}", 1);
             }});

} // namespace
