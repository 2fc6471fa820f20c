#include "src/foundation/Json.h"
#include "src/inventory/fulfilment/Fulfilment.h"
#include "standin/control/Company.h"
#include "standin/control/Fulfilment.h"
#include "standin/control/Inventory.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "tessara/inventory.h"
#include "tests/support/FaultSweep.h"

namespace {

using boost::property_tree::ptree;

// Two sites, the yard with a bay; stone (barcoded) is kept 10 in the yard, 6 of them in the bay, and 2 in the shed.
struct Depot
{
    Depot()
    {
        OpenCompany();
        SetPref("MultiSite", true);
        SetPref("BarcodesOn", true);
        yard = AddSite({.name = "Yard"});
        bay = AddSite({.name = "Bay", .parent = yard, .description = "By the gate"});
        shed = AddSite({.name = "Shed", .hidden = true});
        stone = AddItem({.name = "Stone", .type = ItemType::Inventory, .barcode = "4006381"});
        AddStock(stone, yard, BalType::FromCents(400));
        AddStock(stone, yard, BalType::FromCents(600), bay);
        AddStock(stone, shed, BalType::FromCents(200));
        ada = AddCustomer({.name = "Ada"});
    }

    ULONG Order(std::vector<TransactionLine> lines, bool open = true) const
    {
        return AddTransaction({.type = TViewType::SalesOrder,
                               .date = DateType32(2024, 3, 7),
                               .shipDate = DateType32(2024, 3, 9),
                               .number = "SO-5",
                               .name = ada,
                               .invoiced = !open,
                               .lines = std::move(lines)});
    }

    TransactionLine Stone(ULONG id, int count) const
    {
        return {.id = id,
                .item = stone,
                .amount = BalType::FromCents(count * 250),
                .quantity = BalType::FromCents(count * 100),
                .memo = "Grey",
                .site = yard,
                .bin = bay};
    }

    int yard = 0;
    int bay = 0;
    int shed = 0;
    int stone = 0;
    int ada = 0;
};

void Pick(ULONG order, WarehouseTasks store, std::int32_t line, const char* done, std::int16_t status = 30,
          int site = 1, const char* task = "7")
{
    StoreTask(store, Task({.order = std::int32_t(order),
                           .taskType = std::int16_t(store == WarehouseTasks::Pack ? 4 : 1),
                           .targetId = line,
                           .taskStatus = status,
                           .siteId = site},
                          task, done));
}

std::vector<ptree> Lines(ULONG order, int regenerate = 1)
{
    const std::string text = TakeLocal(GetItemsFromSalesorder(int(order), regenerate));
    std::vector<ptree> lines;
    if (text.empty())
        return lines;
    const ptree root = ReadJson(text);
    for (const auto& [key, line] : root.get_child("ItemsList"))
        lines.push_back(line);
    return lines;
}

class SalesOrderItems : public HostTest
{
protected:
    Depot m_depot;
};

TEST_F(SalesOrderItems, ALineCarriesItsQuantitiesStateAndStockPerSiteAndBin)
{
    const ULONG order = m_depot.Order({m_depot.Stone(31, 4)});
    const std::string recNum = std::to_string(order);
    EXPECT_EQ(TakeLocal(GetItemsFromSalesorder(int(order), 1)),
              "{\"ItemsList\":[{\"ItemName\":\"Stone\",\"ItemUOM\":\"\",\"SoLineItemTargetID\":\"31\","
              "\"ItemID\":\"1\",\"ItemsDesc\":\"Grey\",\"ItemBarCode\":\"4006381\",\"toFulFillQty\":\"4\","
              "\"OpenQty\":\"4\",\"orderedQty\":\"4\",\"InvoicedQty\":\"0\",\"AvailableInventoryQty\":\"12\","
              "\"toFulFillAmount\":\"10\",\"itemSite\":\"Yard\",\"itemBin\":\"Bay\",\"itemStatus\":\"0\","
              "\"QtyToPack\":\"\",\"OpenPackTaskId\":\"\",\"ItemSiteInfo\":["
              "{\"SiteID\":\"1\",\"SiteName\":\"Yard\",\"IsActive\":\"true\",\"itemQty\":\"10\",\"ItemRsb\":["
              "{\"SiteID\":\"2\",\"SiteName\":\"Bay\",\"SiteDesc\":\"By the gate\",\"IsActive\":\"true\","
              "\"itemQty\":\"6\"}]},"
              "{\"SiteID\":\"3\",\"SiteName\":\"Shed\",\"IsActive\":\"false\",\"itemQty\":\"2\"}],"
              "\"CustomerJob\":\"Ada\",\"TxnDate\":\"3-7-2024\",\"ShipDate\":\"3-9-2024\",\"RecNum\":\"" +
                  recNum + "\",\"SoNum\":\"SO-5\"}]}\n");

    // Not in the worksheet, or no worksheet at all.
    EXPECT_EQ(TakeLocal(GetItemsFromSalesorder(int(order) + 1, 0)), "");
    CleanupSOFWDataModel();
    EXPECT_EQ(TakeLocal(GetItemsFromSalesorder(int(order), 0)), "");
}

TEST_F(SalesOrderItems, PackingColumnsStandOnlyForALinePickedAndWaitingToBePacked)
{
    // Line 1 is picked in full and half packed, line 2 picked in part, line 3 picked in full.
    const ULONG order = m_depot.Order({m_depot.Stone(1, 4), m_depot.Stone(2, 3), m_depot.Stone(3, 2)});
    Pick(order, WarehouseTasks::Pick, 1, "4.000000");
    Pick(order, WarehouseTasks::Pick, 2, "1.000000");
    Pick(order, WarehouseTasks::Pick, 3, "2.000000");
    Pick(order, WarehouseTasks::Pack, 1, "2.000000");
    // Open pack tasks: one of another site, then two of the yard, of which the first counts.
    Pick(order, WarehouseTasks::Pack, -1, "", 40, m_depot.shed, "P-shed");
    Pick(order, WarehouseTasks::Pack, -1, "", 30, m_depot.yard, "P-closed");
    Pick(order, WarehouseTasks::Pack, -1, "", 40, m_depot.yard, "P-first");
    Pick(order, WarehouseTasks::Pack, -1, "", 40, m_depot.yard, "P-second");

    struct Expected
    {
        const char* status;
        const char* toPack;
        const char* task;
    };
    const Expected expected[] = {{"6", "2", "P-first"}, {"4", "", ""}, {"5", "2", "P-first"}};
    const auto lines = Lines(order);
    ASSERT_EQ(lines.size(), 3u);
    for (std::size_t at = 0; at < 3; ++at)
    {
        SCOPED_TRACE(at);
        EXPECT_EQ(lines[at].get<std::string>("itemStatus"), expected[at].status);
        EXPECT_EQ(lines[at].get<std::string>("QtyToPack"), expected[at].toPack);
        EXPECT_EQ(lines[at].get<std::string>("OpenPackTaskId"), expected[at].task);
    }

    // In a company without sites only tasks without a site are found.
    SetPref("MultiSite", false);
    EXPECT_EQ(Lines(order)[0].get<std::string>("OpenPackTaskId"), "");
    Pick(order, WarehouseTasks::Pack, -1, "", 40, -1, "P-none");
    EXPECT_EQ(Lines(order)[0].get<std::string>("OpenPackTaskId"), "P-none");
}

TEST_F(SalesOrderItems, ALinePickedWithNothingLeftToPackShowsZeroAndTheLogSaysWhyWhenPackingCannotBeRead)
{
    const ULONG order = m_depot.Order({m_depot.Stone(1, 2)});
    Pick(order, WarehouseTasks::Pick, 1, "2.000000");
    EXPECT_EQ(Lines(order)[0].get<std::string>("QtyToPack"), "2");

    Fail("PackObjectHelper::GetToPackQtyForTargets");
    Fail("PackObjectHelper::GetOpenPackTaskItems");
    const auto lines = Lines(order);
    EXPECT_EQ(lines[0].get<std::string>("QtyToPack"), "0");
    EXPECT_EQ(lines[0].get<std::string>("OpenPackTaskId"), "");
    EXPECT_THAT(Logged(Util::kLogInformation), Contains("Couldn't get the GetToPackQtyForTargets map data."));
}

TEST_F(SalesOrderItems, NothingToPackAtAllIsAssertedAndTheLinesAreListedStill)
{
    const ULONG order = m_depot.Order({m_depot.Stone(1, 2)});
    EXPECT_EQ(Lines(order).size(), 1u);
    EXPECT_THAT(The<standin::Log>().failedAssertions, ElementsAre("Id_To_Qty_Map.size() > 0"));
    EXPECT_THAT(AssertionSources(),
                ElementsAre(testing::Pair("MorvAdvInventoryManagerBridge", "GetItemsFromSalesorder")));

    The<standin::Log>().failedAssertions.clear();
    Pick(order, WarehouseTasks::Pick, 1, "1.000000");
    EXPECT_EQ(Lines(order).size(), 1u);
    EXPECT_THAT(The<standin::Log>().failedAssertions, IsEmpty());
}

TEST_F(SalesOrderItems, QuantitiesAreInTheLinesUnitWithTheSignReversedButTheStockIsNeither)
{
    const int dozen = AddUnit({.name = "Dozen", .baseUnits = BalType::FromCents(1200)});
    TransactionLine line = m_depot.Stone(1, 18);
    line.unit = dozen;
    const ULONG order = m_depot.Order({line});
    const ptree shown = Lines(order).at(0);
    EXPECT_EQ(shown.get<std::string>("ItemUOM"), "Dozen");
    EXPECT_EQ(shown.get<std::string>("orderedQty"), "1.5");
    EXPECT_EQ(shown.get<std::string>("toFulFillQty"), "1.5");
    EXPECT_EQ(shown.get<std::string>("AvailableInventoryQty"), "12");
    EXPECT_EQ(shown.get<std::string>("toFulFillAmount"), "45");
    const ULONG closed = m_depot.Order({m_depot.Stone(1, 2)}, false);
    RegenerateSOFWDataModel(-1, -1, true); // invoiced orders too
    const ptree invoiced = Lines(closed, 0).at(0);
    EXPECT_EQ(invoiced.get<std::string>("InvoicedQty"), "2");
    EXPECT_EQ(invoiced.get<std::string>("OpenQty"), "0");
}

TEST_F(SalesOrderItems, APartlyInvoicedLineIsOpenForWhatIsLeftInItsOwnUnit)
{
    // Eighteen stones in dozens, at 2.50 each; six of them are invoiced.
    const int dozen = AddUnit({.name = "Dozen", .baseUnits = BalType::FromCents(1200)});
    TransactionLine line = m_depot.Stone(1, 18);
    line.unit = dozen;
    line.invoiced = BalType::FromCents(600);
    const ptree shown = Lines(m_depot.Order({line})).at(0);
    EXPECT_EQ(shown.get<std::string>("orderedQty"), "1.5");
    EXPECT_EQ(shown.get<std::string>("InvoicedQty"), "0.5");
    EXPECT_EQ(shown.get<std::string>("OpenQty"), "1");
    EXPECT_EQ(shown.get<std::string>("toFulFillQty"), "1");
    EXPECT_EQ(shown.get<std::string>("toFulFillAmount"), "30");
}

TEST_F(SalesOrderItems, ALineLeftBlankIsOpenAndOrderedForOneButHasNothingToFulfil)
{
    TransactionLine line = m_depot.Stone(1, 0);
    line.quantity = BalType::String2Qty("");
    const ptree shown = Lines(m_depot.Order({line})).at(0);
    EXPECT_EQ(shown.get<std::string>("OpenQty"), "-1");
    EXPECT_EQ(shown.get<std::string>("orderedQty"), "-1");
    EXPECT_EQ(shown.get<std::string>("toFulFillQty"), "0");
    EXPECT_EQ(shown.get<std::string>("InvoicedQty"), "0");
}

TEST_F(SalesOrderItems, ALineWithoutAnItemIsWrittenWithNothingOfAnItem)
{
    const ULONG order = m_depot.Order({{.id = 4, .amount = BalType::FromCents(900), .memo = "Delivery"}});
    const ptree shown = Lines(order).at(0);
    EXPECT_EQ(shown.get<std::string>("ItemID"), "0");
    EXPECT_EQ(shown.get<std::string>("ItemName"), "");
    EXPECT_EQ(shown.get<std::string>("ItemsDesc"), "Delivery");
    EXPECT_EQ(shown.get<std::string>("ItemBarCode"), "");
    EXPECT_EQ(shown.get<std::string>("AvailableInventoryQty"), "0");
    EXPECT_EQ(shown.get<std::string>("ItemSiteInfo"), "");
    EXPECT_EQ(shown.get<std::string>("itemSite"), "");
}

TEST_F(SalesOrderItems, TheBarcodeNeedsAReaderAndThePreference)
{
    const ULONG order = m_depot.Order({m_depot.Stone(1, 1)});
    SetPref("BarcodesOn", false);
    EXPECT_EQ(Lines(order).at(0).get<std::string>("ItemBarCode"), "");
    SetPref("BarcodesOn", true);
    Script("BarcodeReader::GetInstance", false);
    EXPECT_EQ(Lines(order).at(0).get<std::string>("ItemBarCode"), "");
}

TEST_F(SalesOrderItems, TheLineIdsComeFromTheWorksheetOrElseFromTheStoredOrder)
{
    const ULONG order = m_depot.Order({m_depot.Stone(5, 1), m_depot.Stone(8, 1)});
    const ULONG invoiced = m_depot.Order({m_depot.Stone(3, 1)}, false);
    const ULONG empty = m_depot.Order({});
    EXPECT_EQ(TakeLocal(GetItemsRecnumListFromSalesorder(int(order), 1)),
              "{\"ItemsRecNumList\":[{\"SoLineItemTargetID\":\"5\"},{\"SoLineItemTargetID\":\"8\"}]}\n");
    EXPECT_EQ(TakeLocal(GetItemsRecnumListFromSalesorder(int(invoiced), 0)),
              "{\"ItemsRecNumList\":[{\"SoLineItemTargetID\":\"3\"}]}\n");
    for (const ULONG nothing : {empty, invoiced + 100})
        EXPECT_EQ(TakeLocal(GetItemsRecnumListFromSalesorder(int(nothing), 0)), "{\"ItemsRecNumList\":\"\"}\n");
    EXPECT_EQ(TakeLocal(GetItemsFromSalesorder(int(empty), 0)), "{\"ItemsList\":\"\"}\n");

    CleanupSOFWDataModel();
    EXPECT_EQ(TakeLocal(GetItemsRecnumListFromSalesorder(int(order), 0)), "");
}

ULONG g_order = 0;

FAULT_SWEEP(SalesOrderItems, {.name = "Items",
                              .arrange =
                                  [] {
                                      const Depot depot;
                                      const ULONG order = g_order = depot.Order({depot.Stone(1, 2), {.id = 2}});
                                      Pick(order, WarehouseTasks::Pick, 1, "2.000000");
                                      Pick(order, WarehouseTasks::Pack, -1, "", 40);
                                  },
                              .act =
                                  [] {
                                      TakeLocal(GetItemsFromSalesorder(int(g_order), 1));
                                      TakeLocal(GetItemsRecnumListFromSalesorder(int(g_order), 0));
                                      TakeLocal(GetItemsRecnumListFromSalesorder(int(g_order) + 1, 0));
                                      CleanupSOFWDataModel();
                                  },
                              .mayThrow = true});

} // namespace
