#include "platform/host/FormStylesLib/SalesOrderStyle.h"
#include "src/foundation/Json.h"
#include "src/inventory/fulfilment/Fulfilment.h"
#include "standin/control/Company.h"
#include "standin/control/FormStyles.h"
#include "standin/control/Fulfilment.h"
#include "standin/control/Inventory.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"
#include "standin/control/Preferences.h"
#include "standin/control/Resources.h"
#include "standin/control/Transactions.h"
#include "tessara/inventory.h"
#include "tests/support/FaultSweep.h"

namespace {

using boost::property_tree::ptree;
using testing::Pair;

// Two sites, and stone: 10 in the yard, 2 in the shed.
struct Company
{
    Company()
    {
        OpenCompany();
        yard = AddSite({.name = "Yard"});
        shed = AddSite({.name = "Shed"});
        stone = AddItem({.name = "Stone", .type = ItemType::Inventory});
        AddStock(stone, yard, BalType::FromCents(1000));
        AddStock(stone, shed, BalType::FromCents(200));
        ada = AddCustomer({.name = "Ada", .shippingAddress = "1 Quay\nPort Ellen"});
    }

    // A line of `count` stones, or of nothing when the count is 0.
    TransactionLine Line(ULONG id, int site, int count) const
    {
        return {.id = id, .item = count ? stone : 0, .quantity = BalType::FromCents(count * 100), .site = site};
    }

    ULONG Order(std::vector<TransactionLine> lines, BalType amount = BalType::FromCents(0)) const
    {
        return AddTransaction({.type = TViewType::SalesOrder,
                               .date = DateType32(2024, 3, 7),
                               .shipDate = DateType32(2023, 12, 25),
                               .number = "SO-1",
                               .name = ada,
                               .amount = amount,
                               .lines = std::move(lines)});
    }

    int yard = 0;
    int shed = 0;
    int stone = 0;
    int ada = 0;
};

std::vector<ptree> Orders()
{
    const ptree root = ReadJson(TakeLocal(RefreshSalesOrdersList(-1, 0)));
    std::vector<ptree> orders;
    for (const auto& [key, order] : root.get_child("SalesOrderList"))
        orders.push_back(order);
    return orders;
}

ptree OnlyOrder()
{
    const auto orders = Orders();
    EXPECT_EQ(orders.size(), 1u);
    return orders.empty() ? ptree() : orders[0];
}

class SalesOrderList : public HostTest
{
protected:
    Company m_company;
};

TEST_F(SalesOrderList, AnEmptyWorksheetListsNothing)
{
    EXPECT_EQ(TakeLocal(RefreshSalesOrdersList(-1, 0)), "{\"SalesOrderList\":\"\"}\n");
}

TEST_F(SalesOrderList, AnOrderIsListedWithItsStockAndWarehouse)
{
    SetPref("MultiSite", true);
    const ULONG order = m_company.Order({m_company.Line(1, m_company.yard, 4)}, BalType::FromCents(15050));
    ShippingInfoRecord shipped{.transaction = static_cast<std::int32_t>(order)};
    StoreShipping(shipped);
    const std::string recNum = std::to_string(order);
    EXPECT_EQ(TakeLocal(RefreshSalesOrdersList(-1, 0)),
              "{\"SalesOrderList\":[{\"Customer\":\"Ada\",\"OrderedOnstr\":\"3-7-2024\",\"shipBystr\":\"12-25-2023\","
              "\"RecNum\":\"" +
                  recNum +
                  "\",\"IsShipmentAvailable\":\"true\",\"SOOrderNum\":\"SO-1\",\"FulfillableStatus\":\"2\","
                  "\"FulfillableStatusStr\":\"Fulfillable\",\"InvoicedStatus\":\"0\",\"Amount\":\"150.5\","
                  "\"Zip\":\"\",\"SOStatus\":\"0\",\"ItemsCount\":\"1\",\"Warehouse\":\"Yard\","
                  "\"StockStatus\":\"2\",\"ShippingAddress\":\"1 Quay\\nPort Ellen\","
                  "\"ShortShipToAddress\":\"1 Quay\"}]}\n");
}

TEST_F(SalesOrderList, TheWarehouseIsTheOneSiteThatTheLinesUse)
{
    const int yard = m_company.yard;
    const int shed = m_company.shed;
    struct Case
    {
        const char* name;
        bool multiSite;
        std::vector<std::pair<int, int>> lines; // site and count
        const char* warehouse;
        const char* stock;
    };
    const Case cases[] = {
        {"no lines", true, {}, "NO_WAREHOUSE_ASSIGNED", "4"},
        {"two sites", true, {{yard, 1}, {shed, 1}}, "Multiple", "2"},
        {"one site", true, {{shed, 1}, {shed, 3}}, "Shed", "1"},
        {"none, then a site", true, {{0, 1}, {yard, 1}}, "Multiple", "2"},
        {"a site, then none", true, {{yard, 1}, {0, 1}}, "Yard", "1"},
        {"no site at all", true, {{0, 1}, {0, 1}}, "", "4"},
        {"without sites", false, {{yard, 1}, {shed, 30}}, "", "1"},
        {"a line without an item", false, {{0, 0}}, "", "2"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ClearTransactions();
        SetPref("MultiSite", c.multiSite);
        std::vector<TransactionLine> lines;
        for (const auto& [site, count] : c.lines)
            lines.push_back(m_company.Line(static_cast<ULONG>(lines.size() + 1), site, count));
        m_company.Order(lines);
        const ptree order = OnlyOrder();
        EXPECT_EQ(order.get<std::string>("Warehouse"), c.warehouse);
        EXPECT_EQ(order.get<std::string>("StockStatus"), c.stock);
        EXPECT_EQ(order.get<std::size_t>("ItemsCount"), c.lines.size());
    }
}

TEST_F(SalesOrderList, TheStockStatusFollowsEachLineInTurn)
{
    SetPref("MultiSite", true);
    struct Case
    {
        std::vector<int> counts; // in the shed, which holds 2
        const char* stock;
    };
    const Case cases[] = {{{2, 3, 1}, "1"}, {{1, 2}, "2"}, {{3}, "1"}, {{5, 9}, "1"}};
    for (const Case& c : cases)
    {
        ClearTransactions();
        std::vector<TransactionLine> lines;
        for (const int count : c.counts)
            lines.push_back(m_company.Line(static_cast<ULONG>(lines.size() + 1), m_company.shed, count));
        m_company.Order(lines);
        EXPECT_EQ(OnlyOrder().get<std::string>("StockStatus"), c.stock) << c.counts.size();
    }

    // Nothing at all where it is needed.
    ClearTransactions();
    const int sand = AddItem({.name = "Sand", .type = ItemType::Inventory});
    m_company.Order({{.id = 1, .item = sand, .quantity = BalType::FromCents(100), .site = m_company.shed}});
    EXPECT_EQ(OnlyOrder().get<std::string>("StockStatus"), "0");
}

TEST_F(SalesOrderList, NeedsAreCountedInTheLinesUnit)
{
    // 12 stones are one dozen; the shed's 2 do not meet it, the yard's 10 do not either, in dozens they are enough.
    const int dozen = AddUnit({.name = "Dozen", .baseUnits = BalType::FromCents(1200)});
    SetPref("MultiSite", true);
    TransactionLine line = m_company.Line(1, m_company.yard, 12);
    line.unit = dozen;
    m_company.Order({line});
    EXPECT_EQ(OnlyOrder().get<std::string>("StockStatus"), "2");
}

TEST_F(SalesOrderList, AmountsAreTheOpenBalanceWithSeventeenDigits)
{
    const std::pair<std::int64_t, const char*> cases[] = {
        {15050, "150.5"}, {10, "0.10000000000000001"}, {0, "0"}, {-250, "-2.5"}};
    for (const auto& [cents, text] : cases)
    {
        ClearTransactions();
        m_company.Order({}, BalType::FromCents(cents));
        EXPECT_EQ(OnlyOrder().get<std::string>("Amount"), text);
    }
}

TEST_F(SalesOrderList, TheOrderStatusComesFromItsPickTasks)
{
    const ULONG order = m_company.Order({m_company.Line(1, 0, 2), m_company.Line(2, 0, 1)});
    const auto pick = [&](std::int32_t line, const char* picked) {
        StoreTask(WarehouseTasks::Pick,
                  Task({.order = std::int32_t(order), .taskType = 1, .targetId = line}, "9", picked));
    };
    pick(-1, "");
    pick(1, "2.000000");
    EXPECT_EQ(OnlyOrder().get<std::string>("SOStatus"), "1");
    pick(2, "1.000000");
    EXPECT_EQ(OnlyOrder().get<std::string>("SOStatus"), "2");
}

TEST_F(SalesOrderList, WhatTheHostKeepsOfAnOrderStandsInPlaceOfWhatIsWorkedOut)
{
    const ULONG order = m_company.Order({m_company.Line(1, 0, 2), m_company.Line(2, 0, 1)});
    StoreTask(WarehouseTasks::Pick, Task({.order = std::int32_t(order), .taskType = 1, .targetId = 1}, "9", "2"));
    struct Case
    {
        const char* name;
        OrderFulfilment own;
        const char* text;
        const char* shortAddress;
        const char* status;
        const char* fulfillable = "2";
        const char* invoiced = "0";
    };
    const Case cases[] = {
        {"nothing of its own", {}, "Fulfillable", "1 Quay", "1"},
        {"its own status", {.status = 7}, "Fulfillable", "1 Quay", "7"},
        {"its own texts",
         {.fulfillableText = "Ready to pick", .shortShipToAddress = "Dock 4, Port Ellen"},
         "Ready to pick",
         "Dock 4, Port Ellen",
         "1"},
        {"an empty address of its own", {.shortShipToAddress = ""}, "Fulfillable", "", "1"},
        {"its own codes",
         {.fulfillableStatus = 1, .invoicedStatus = 5},
         "Partially fulfillable",
         "1 Quay",
         "1",
         "1",
         "5"},
        {"a code of its own beyond those worked out", {.fulfillableStatus = 9}, "", "1 Quay", "1", "9"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetOrderFulfilment(int(order), c.own);
        const ptree shown = OnlyOrder();
        EXPECT_EQ(shown.get<std::string>("FulfillableStatus"), c.fulfillable);
        EXPECT_EQ(shown.get<std::string>("InvoicedStatus"), c.invoiced);
        EXPECT_EQ(shown.get<std::string>("FulfillableStatusStr"), c.text);
        EXPECT_EQ(shown.get<std::string>("ShippingAddress"), "1 Quay\nPort Ellen");
        EXPECT_EQ(shown.get<std::string>("ShortShipToAddress"), c.shortAddress);
        EXPECT_EQ(shown.get<std::string>("SOStatus"), c.status);
    }
}

TEST_F(SalesOrderList, APartlyInvoicedLineNeedsOnlyWhatIsLeftOpen)
{
    // Five stones from the shed, which holds two.
    SetPref("MultiSite", true);
    struct Case
    {
        std::int64_t invoiced; // in hundredths
        const char* stock;
        const char* invoicedStatus;
    };
    const Case cases[] = {{0, "1", "0"}, {200, "1", "1"}, {300, "2", "1"}, {500, "2", "2"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.invoiced);
        ClearTransactions();
        TransactionLine line = m_company.Line(1, m_company.shed, 5);
        line.invoiced = BalType::FromCents(c.invoiced);
        m_company.Order({line});
        const ptree shown = OnlyOrder();
        EXPECT_EQ(shown.get<std::string>("StockStatus"), c.stock);
        EXPECT_EQ(shown.get<std::string>("InvoicedStatus"), c.invoicedStatus);
    }
}

TEST_F(SalesOrderList, WhatItsLinesHaveHadInvoicedIsNoLongerOpenOfTheOrder)
{
    // 55.00 in all: eighteen stones for 45.00, six of them invoiced, and a delivery of 10.00.
    TransactionLine stones = m_company.Line(1, 0, 18);
    stones.amount = BalType::FromCents(4500);
    stones.invoiced = BalType::FromCents(600);
    m_company.Order({stones, {.id = 2, .amount = BalType::FromCents(1000)}}, BalType::FromCents(5500));
    EXPECT_EQ(OnlyOrder().get<std::string>("Amount"), "40");
}

TEST_F(SalesOrderList, ALineLeftBlankCountsAsOneWithItsSignReversed)
{
    // Sand is oversold, half a bag below nothing: a line left blank counts as one with its sign reversed, which that
    // meets, and a line of one is not met.
    const int sand = AddItem({.name = "Sand", .type = ItemType::Inventory});
    AddStock(sand, 0, BalType::FromCents(-50));
    const std::pair<BalType, const char*> cases[] = {{BalType::String2Qty(""), "2"}, {BalType::FromCents(100), "0"}};
    for (const auto& [quantity, stock] : cases)
    {
        SCOPED_TRACE(stock);
        ClearTransactions();
        m_company.Order({{.id = 1, .item = sand, .quantity = quantity}});
        EXPECT_EQ(OnlyOrder().get<std::string>("StockStatus"), stock);
    }
}

TEST_F(SalesOrderList, WithoutAWorksheetListNothingIsListedAndTheAssertionSaysSo)
{
    const ULONG order = m_company.Order({m_company.Line(1, 0, 1)});
    for (const char* fault : {"SOFW::DataSource::Instance", "SOFW::DataSource::Regenerate"})
    {
        SCOPED_TRACE(fault);
        Fail(fault);
        The<standin::Log>().failedAssertions.clear();
        ClearLog();
        EXPECT_EQ(TakeLocal(RefreshSalesOrdersList(-1, 0)), "");
        EXPECT_EQ(TakeLocal(GetItemsFromSalesorder(int(order), 0)), "");
        EXPECT_EQ(TakeLocal(GetItemsRecnumListFromSalesorder(int(order), 0)), "");
        EXPECT_THAT(The<standin::Log>().failedAssertions,
                    ElementsAre("pSalesOrderList.get() != 0", "pSalesOrderList.get() != 0"));
        EXPECT_THAT(AssertionSources(),
                    ElementsAre(Pair("MorvAdvInventoryManagerBridge", "RefreshSalesOrdersList"),
                                Pair("MorvAdvInventoryManagerBridge", "GetItemsRecnumListFromSalesorder")));
        ClearFaults();
    }
    EXPECT_EQ(Orders().size(), 1u);
}

TEST_F(SalesOrderList, AMissingLineListCountsAsNoLines)
{
    Util::TString warehouse = "old";
    int stock = -1;
    int status = -1;
    GetSalesOrderWarehouseName(7, nullptr, warehouse, stock, status);
    EXPECT_EQ(warehouse, "NO_WAREHOUSE_ASSIGNED");
    EXPECT_EQ(stock, 4);
    EXPECT_EQ(status, 0);
}

// Two sales-order templates and an invoice template.
class StyleUpgrade : public SalesOrderList
{
protected:
    StyleUpgrade()
    {
        AddToList(CustomStyleRecord{.name = "Plain order", .form = kSalesOrderForm});
        AddToList(CustomStyleRecord{.name = "Invoice", .form = 1});
        AddToList(CustomStyleRecord{.name = "Dock order", .form = kSalesOrderForm});
        for (const char* style : {"Plain order", "Invoice", "Dock order"})
            for (const int field : {FieldManager::kBackorderedColumn, FieldManager::kOrderedColumn})
                SetStyleColumn(style, field, "old");
        SetStyleColumn("Dock order", 12, "other");
        auto& texts = The<StringResources>().texts;
        texts[{9950, 177}] = "Backordered";
        texts[{9950, 176}] = "Ordered";
    }

    static constexpr EdListView kSalesOrderForm = 6;
};

TEST_F(StyleUpgrade, TheSalesOrderTemplatesAreRetitledOnce)
{
    TakeLocal(RefreshSalesOrdersList(-1, 0));
    for (const char* style : {"Plain order", "Dock order"})
    {
        EXPECT_EQ(StyleColumn(style, FieldManager::kBackorderedColumn), "Backordered") << style;
        EXPECT_EQ(StyleColumn(style, FieldManager::kOrderedColumn), "Ordered") << style;
    }
    EXPECT_EQ(StyleColumn("Dock order", 12), "other");
    EXPECT_EQ(StyleColumn("Invoice", FieldManager::kOrderedColumn), "old");
    EXPECT_EQ(CompanyPreference("SOFW_DEF_TEMPL_UPGRADED"), "1");
    EXPECT_THAT(HeldLocks(), IsEmpty());

    SetStyleColumn("Plain order", FieldManager::kOrderedColumn, "mine");
    TakeLocal(RefreshSalesOrdersList(-1, 0));
    EXPECT_EQ(StyleColumn("Plain order", FieldManager::kOrderedColumn), "mine");
}

TEST_F(StyleUpgrade, ALockedTemplateListIsSkippedAndTheUpgradeCountsAsDone)
{
    LockAsOtherUser(kStyleListLock, "Ines");
    EXPECT_TRUE(UpgradeSalesOrderStyleTemplate());
    EXPECT_EQ(StyleColumn("Plain order", FieldManager::kOrderedColumn), "old");
    UnlockAsOtherUser(kStyleListLock);
}

TEST_F(StyleUpgrade, AFailedWriteGivesUpTheLockAndIsTriedAgainNextTime)
{
    Fail("SalesOrderStyle::m_Write", Fault::Exception);
    TakeLocal(RefreshSalesOrdersList(-1, 0));
    EXPECT_THAT(HeldLocks(), IsEmpty());
    EXPECT_EQ(CompanyPreference("SOFW_DEF_TEMPL_UPGRADED"), std::nullopt);
    EXPECT_THAT(Logged(Util::kLogInformation), Contains("Error occurred while upgrading style template."));

    ClearFaults();
    TakeLocal(RefreshSalesOrdersList(-1, 0));
    EXPECT_EQ(StyleColumn("Plain order", FieldManager::kOrderedColumn), "Ordered");
    EXPECT_EQ(CompanyPreference("SOFW_DEF_TEMPL_UPGRADED"), "1");
}

TEST_F(SalesOrderList, CleaningUpDropsTheWorksheet)
{
    TakeLocal(RefreshSalesOrdersList(-1, 0));
    ASSERT_TRUE(SOFW::Worksheet::HasInstance());
    CleanupSOFWDataModel();
    EXPECT_FALSE(SOFW::Worksheet::HasInstance());
}

void TwoOrders()
{
    const Company company;
    SetPref("MultiSite", true);
    AddToList(CustomStyleRecord{.name = "Plain order", .form = 6});
    SetStyleColumn("Plain order", FieldManager::kOrderedColumn, "old");
    TransactionLine invoiced = company.Line(2, company.shed, 3);
    invoiced.invoiced = BalType::FromCents(100);
    const ULONG first = company.Order({company.Line(1, company.yard, 1), invoiced});
    SetOrderFulfilment(int(first), {.fulfillableText = "Ready to pick", .shortShipToAddress = "Dock 4", .status = 3});
    company.Order({company.Line(1, 0, 1)});
}

FAULT_SWEEP(SalesOrderList, {.name = "Refresh",
                             .arrange = TwoOrders,
                             .act = [] { TakeLocal(RefreshSalesOrdersList(-1, 0)); },
                             .mayThrow = true});

} // namespace
