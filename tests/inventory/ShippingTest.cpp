/*
 * Exercises the exports that launch the shipping products for a sales order, save the shipment
 * sent back, print the address label and turn the order into an invoice. Shop opens a company with
 * one customer and one order, and the tests of the fixture start from it. The launch passes the
 * order's record number out as RecNum; the text given to WriteToDBSOFW brings it back as recNum,
 * and that number ties the saved shipment to the order. Results are read from the commands run,
 * recorded calls, the log and saved records. Two sweeps repeat the main sequences for fault runs.
 */
#include "src/foundation/Text.h"
#include "standin/control/Clock.h"
#include "standin/control/Commands.h"
#include "standin/control/Company.h"
#include "standin/control/Forms.h"
#include "standin/control/Fulfilment.h"
#include "standin/control/Lists.h"
#include "standin/control/Printing.h"
#include "standin/control/Tracking.h"
#include "standin/control/Transactions.h"
#include "tessara/inventory.h"
#include "tests/support/FaultSweep.h"

#include <cstring>

namespace {

// A sales order for a customer with a three-line address.
struct Shop
{
    // The company must be open before records are added, and the customer must exist before the
    // order, which refers to it by number.
    Shop()
    {
        OpenCompany();
        const int ada = AddCustomer({.name = "Ada", .shippingAddress = "Ada Moss\n1 Quay\nPort Ellen"});
        order = AddTransaction({.type = TViewType::SalesOrder, .number = "SO-4", .name = ada, .lines = {{.id = 1}}});
    }

    int Order() const { return static_cast<int>(order); }

    ULONG order = 0;
};

class Shipping : public HostTest
{
protected:
    Shop m_shop;
};

void WriteBack(const std::string& text)
{
    // WriteToDBSOFW wants a writable buffer, so it gets a copy and the caller's text stays
    // untouched.
    std::string copy = text;
    WriteToDBSOFW(copy.data());
}

TEST_F(Shipping, TheLaunchHandsTheOrderAndItsContainersToTheShippingProduct)
{
    InvokeShippingManager("UPS", m_shop.Order(), 3, "[{\"id\":7}]");
    const RanCommand& launch = CommandsRun().back();
    EXPECT_EQ(launch.way, Run::InCurrentContext);
    EXPECT_EQ(launch.name, "morvw:launch_shiprush");
    EXPECT_EQ(launch.arguments,
              (std::vector<std::pair<std::string, std::string>>{{"Carrier", "UPS"},
                                                                {"FromSOFW", "Y"},
                                                                {"ContainerJSON", "[{\"id\":7}]"},
                                                                {"SiteId", "3"},
                                                                {"RecNum", std::to_string(m_shop.order)}}));
    EXPECT_EQ(LastCallTo("CTransaction::SetShippingDetails").at(2), "false");
    EXPECT_THAT(UsageTexts(242), ElementsAre("Event=SHIPPING_MANAGER,UserAction=LAUNCH,AccessPoint=FromSOFW,"
                                             "PARAMS=Shipping Manager Launch: Carrier = UPS,SessionID=<session>"));

    InvokeShippingManager("UPS", m_shop.Order(), 3, nullptr);
    EXPECT_EQ(CommandsRun().back().Argument("ContainerJSON"), "");

    // The other product takes the containers only when there are some.
    for (char* json : {static_cast<char*>(nullptr), const_cast<char*>("")})
    {
        InvokeShippingMgrAuctane(m_shop.Order(), json);
        EXPECT_EQ(CommandsRun().back().text,
                  "morvw:launch_shipping_manager?RecNum=" + std::to_string(m_shop.order) + "&Launch=PurchaseLabel");
    }
    EXPECT_EQ(LastCallTo("CTransaction::SetShippingDetails").at(2), "true");
    EXPECT_EQ(Audit(), std::vector<std::string>{}) << "each order was closed";
}

TEST_F(Shipping, AnOrderThatCannotBeOpenedIsNotLaunchedButTheLaunchIsCounted)
{
    // Fifty past the fixture's order there is no transaction, so neither export gets as far as a
    // command.
    const std::size_t before = CommandsRun().size();
    InvokeShippingManager("DHL", m_shop.Order() + 50, 1, nullptr);
    InvokeShippingMgrAuctane(m_shop.Order() + 50, nullptr);
    EXPECT_EQ(CommandsRun().size(), before);
    EXPECT_EQ(UsageTexts(242).size(), 1u);
    EXPECT_EQ(CallCount("CTransaction::SetShippingDetails"), 0u);
}

TEST_F(Shipping, TheShipmentIsSavedWithALineForEachPackage)
{
    // Values are percent-encoded because & and = separate the fields: the date reads 3/5/2024
    // 10:30 AM once decoded. The container list has two entries against a package count of three.
    WriteBack("recNum=" + std::to_string(m_shop.order) +
              "&SiteId=2&ServiceType=Ground&Carrier=UPS&rate=12.40&ShipDate=3%2F5%2F2024%2010%3A30%20AM"
              "&ContainerJSON=" +
              PercentEncoded("[{\"id\":7,\"weight\":\"2\",\"height\":\"1\",\"width\":\"1\",\"length\":\"1\"},"
                             "{\"id\":9,\"weight\":\"2\",\"height\":\"1\",\"width\":\"1\",\"length\":\"1\"}]") +
              "&PackageCount=3&tracking1=1Z1&tracking2=1Z2&tracking3=1Z3");
    const auto* records = ShippingOf(m_shop.Order());
    ASSERT_NE(records, nullptr);
    const ShippingInfoRecord& record = records->at(0);
    EXPECT_EQ(record.siteId, 2);
    EXPECT_STREQ(record.carrierName, "UPS");
    EXPECT_STREQ(record.carrierServiceName, "Ground");
    EXPECT_STREQ(record.totalShippingCost, "12.40");
    // The day is kept and the time dropped: 10:30 AM becomes midnight.
    EXPECT_STREQ(record.modifiedDate, "20240305000000.000");
    ASSERT_EQ(record.lines.size(), 3u);
    // The package count decides the number of lines, and packages are matched to containers by
    // position. The third package has no container, so its container is -1, but it keeps its
    // tracking number.
    const std::pair<int, const char*> lines[] = {{7, "1Z1"}, {9, "1Z2"}, {-1, "1Z3"}};
    for (std::size_t at = 0; at < 3; ++at)
    {
        EXPECT_EQ(record.lines[at].containerId, lines[at].first);
        EXPECT_STREQ(record.lines[at].trackingId, lines[at].second);
        EXPECT_STREQ(record.lines[at].shippingCost, "");
        EXPECT_EQ(record.lines[at].shipInfoId, record.id);
    }
    EXPECT_EQ(TakeLocal(GetShippingInfoList(m_shop.Order())).find("\"tracking_id\":\"1Z3\"") != std::string::npos,
              true);
}

TEST_F(Shipping, AShipmentWithoutDateOrPackagesIsSavedForToday)
{
    SetToday(DateType32(2025, 11, 2));
    const std::string order = "recNum=" + std::to_string(m_shop.order);
    struct Case
    {
        std::string text;
        const char* date;
        std::size_t lines;
        bool logged;
    };
    // A missing date and one that cannot be read both fall back to today and leave a line in the
    // log. Dates in words and in year-month-day order are understood. A count of -4 gives no
    // lines, the same as no count at all.
    const Case cases[] = {
        {order, "20251102000000.000", 0, true},
        {order + "&ShipDate=tomorrow", "20251102000000.000", 0, true},
        {order + "&ShipDate=March%205%2C%202024&PackageCount=1", "20240305000000.000", 1, false},
        {order + "&ShipDate=2024-12-31&PackageCount=-4", "20241231000000.000", 0, false},
    };
    // Each write adds a record to the same order, so row number and record index run together; a
    // row that saved nothing would shift those after it.
    for (std::size_t at = 0; at < std::size(cases); ++at)
    {
        const Case& c = cases[at];
        SCOPED_TRACE(c.text);
        The<standin::Log>().lines.clear();
        WriteBack(c.text);
        const ShippingInfoRecord& record = ShippingOf(m_shop.Order())->at(at);
        EXPECT_STREQ(record.modifiedDate, c.date);
        EXPECT_EQ(record.lines.size(), c.lines);
        // No SiteId was sent in any row, and -1 marks that.
        EXPECT_EQ(record.siteId, -1);
        EXPECT_EQ(Logged(Util::kLogInformation).size(), c.logged ? 1u : 0u);
    }
}

TEST_F(Shipping, AShipmentIsNotBelievedBeyondItsFields)
{
    const std::string order = "recNum=" + std::to_string(m_shop.order);
    // Without an order nothing is saved; a container list that breaks off keeps the containers before.
    WriteBack("Carrier=UPS&PackageCount=1");
    WriteBack("recNum=seven&PackageCount=1");
    EXPECT_EQ(ShippingOf(m_shop.Order()), nullptr);
    EXPECT_THAT(LoggedErrors(), Contains("WriteToDBSOFW: the shipment names no sales order; nothing is saved."));

    // The second container has a text for an id and lacks its sizes, so parsing stops there. The
    // carrier and the rate are made longer than their fields.
    WriteBack(order + "&PackageCount=2&ContainerJSON=" +
              PercentEncoded("[{\"id\":4,\"weight\":\"1\",\"height\":\"1\",\"width\":\"1\",\"length\":\"1\"},"
                             "{\"id\":\"x\"}]") +
              "&Carrier=" + std::string(300, 'c') + "&rate=" + std::string(40, '9'));
    const ShippingInfoRecord& record = ShippingOf(m_shop.Order())->at(0);
    // Container 4 was read before the break and serves the first package; the second package finds
    // none left and gets -1.
    EXPECT_EQ(record.lines.at(0).containerId, 4);
    EXPECT_EQ(record.lines.at(1).containerId, -1);
    // Long texts are cut instead of refused: 300 characters become 255 here and 40 become 21 for
    // the cost.
    EXPECT_EQ(std::string(record.carrierName), std::string(255, 'c'));
    EXPECT_EQ(std::string(record.totalShippingCost), std::string(21, '9'));
    EXPECT_THAT(LoggedErrors(), Contains("parseJsonOfContainersToBeShipped: Error while parsing the JSON string"));

    // An absurd count is capped at 1000 lines, and the shipment is still saved, as the second
    // record.
    WriteBack(order + "&PackageCount=2000000000");
    EXPECT_EQ(ShippingOf(m_shop.Order())->at(1).lines.size(), 1000u);

    // The throw is caught and logged inside the export, and the count of records stays at two.
    Fail("ShippingInfoMgr::SaveShippingInfo", Fault::Exception);
    WriteBack(order);
    EXPECT_THAT(LoggedErrors(), Contains("Exception occurred in ShippingMgrBridge::WriteToDBSOFW"));
    EXPECT_EQ(ShippingOf(m_shop.Order())->size(), 2u);
}

TEST_F(Shipping, TheLabelPrintsTheAddressAndTheOrderIsClosedOnEveryPath)
{
    // The printed text holds five lines, each with its newline: the address fills three and two
    // stay empty.
    EXPECT_TRUE(PrintShippingLabel(m_shop.Order()));
    EXPECT_THAT(The<Printing>().labels, ElementsAre("Ada Moss\n1 Quay\nPort Ellen\n\n\n"));

    // After this failure the audit shows whether the order was closed on the early way out too.
    Fail("AllocLabelEdit");
    EXPECT_FALSE(PrintShippingLabel(m_shop.Order()));
    ClearFaults();
    EXPECT_EQ(Audit(), std::vector<std::string>{});

    const int blank = AddCustomer({.name = "Blank", .shippingAddress = "   \n "});
    const ULONG other = AddTransaction({.type = TViewType::SalesOrder, .name = blank});
    EXPECT_FALSE(PrintShippingLabel(static_cast<int>(other)));
    EXPECT_FALSE(PrintShippingLabel(static_cast<int>(other) + 40));
    EXPECT_EQ(The<Printing>().labels.size(), 1u);
}

TEST_F(Shipping, TheProductsCallsPassThroughAndWhatTheyThrowGivesMinusOne)
{
    Script("ShippingMgrInterop::GetShipRushPropertyInterop", 3, {"Ground"});
    // Room for three characters and the terminator: Ground arrives as Gro. The buffer size goes
    // along to the product's call as 4.
    char value[4] = {};
    EXPECT_EQ(GetShipRushPropertyBridge(const_cast<char*>("Service"), value, sizeof value), 3);
    EXPECT_STREQ(value, "Gro");
    EXPECT_EQ(LastCallTo("ShippingMgrInterop::GetShipRushPropertyInterop"), (Texts{"Service", "4"}));

    const std::pair<const char*, std::function<int()>> calls[] = {
        {"LoadShipRushBridge", [] { return LoadShipRushBridge(const_cast<char*>("cfg")); }},
        {"UnloadShipRushBridge", [] { return UnloadShipRushBridge(); }},
        {"ExecuteShipRushMethodBridge", [] { return ExecuteShipRushMethodBridge(const_cast<char*>("Ship")); }},
        {"SetShipRushPropertyBridge", [] { return SetShipRushPropertyBridge(nullptr, nullptr); }},
        {"SetShipRushParamBridge", [] { return SetShipRushParamBridge(2, const_cast<char*>("x")); }},
        {"IsShipRushConfiguredBridge", [] { return IsShipRushConfiguredBridge(1, 2); }},
        {"GetLastShipRushErrorBridge", [] { return GetLastShipRushErrorBridge(nullptr, 0); }},
        {"SetRaiseExceptionsBridge", [] { return SetRaiseExceptionsBridge(1); }},
    };
    for (const auto& [name, call] : calls)
    {
        SCOPED_TRACE(name);
        // A first answer other than -1 proves that the -1 after it comes from the throw.
        EXPECT_NE(call(), -1);
        FailNth(1, Fault::Exception);
        EXPECT_EQ(call(), -1);
        EXPECT_EQ(LoggedErrors().back(), std::string("Exception occurred in ShippingMgrBridge::") + name);
    }
    FailNth(1, Fault::Exception);
    ShowUnableToConnectMessageBridge();
    EXPECT_EQ(LoggedErrors().back(), "Exception occurred in ShippingMgrBridge::ShowUnableToConnectMessageBridge");
}

TEST_F(Shipping, OutlookIsThereUnlessTheMailClientSaysOtherwise)
{
    // Of these clients 4 and 5 give no, while 0, 1 and 6 give yes.
    const std::pair<int, int> cases[] = {{1, 1}, {0, 1}, {4, 0}, {5, 0}, {6, 1}};
    for (const auto& [client, expected] : cases)
    {
        Script("GetMAPIClient", client);
        EXPECT_EQ(isOutlookAvailableAndConfigured(), expected) << client;
    }
    Fail("GetMAPIClient", Fault::Exception);
    EXPECT_EQ(isOutlookAvailableAndConfigured(), 0);
}

TEST_F(Shipping, TheHostsFormsTakeOverTheQuantityAdjustmentAndTheInvoice)
{
    InvokeAdjQOHWindow(4, nullptr);
    EXPECT_EQ(CommandsRun().back().text, "morvw:adjust_qnty_onhand?SiteID=4&AdjustQtyParams=");
    EXPECT_EQ(CommandsRun().back().way, Run::InCurrentContext);

    // Nothing in front: the order is not even opened.
    EXPECT_FALSE(CreateInvoiceForSO(m_shop.Order()));
    EXPECT_EQ(CallCount("CSalesOrderStatus::OpenTransaction"), 0u);

    // An open form is needed from here on; the int merely lends it an address, which must outlive
    // the calls below.
    int object = 0;
    OpenForm(&object);
    const ULONG estimate = AddTransaction({.type = TViewType::Estimate});
    EXPECT_FALSE(CreateInvoiceForSO(static_cast<int>(estimate)));
    EXPECT_TRUE(CreateInvoiceForSO(m_shop.Order()));
    EXPECT_EQ(LastCallTo("SalesOrder2InvoiceCreate"), (Texts{std::to_string(m_shop.order), "false", "true", "true"}));
    EXPECT_FALSE(CreateInvoiceForSO(m_shop.Order())) << "it is invoiced now";
}

// The sweeps' lambdas capture nothing, so arrange hands the order's number to act through this
// variable.
ULONG g_order = 0;

FAULT_SWEEP(Shipping,
            {.name = "LaunchWriteBackAndLabel",
             .arrange = [] { g_order = Shop().order; },
             .act =
                 [] {
                     const int order = static_cast<int>(g_order);
                     InvokeShippingManager("UPS", order, 1, "[]");
                     InvokeShippingMgrAuctane(order, nullptr);
                     WriteBack("recNum=" + std::to_string(order) + "&PackageCount=1&ContainerJSON=%5B%5D");
                     PrintShippingLabel(order);
                     isOutlookAvailableAndConfigured();
                 },
             .mayThrow = true},
            {.name = "Invoice",
             .arrange =
                 [] {
                     // Static, because the form's object is still needed in act after arrange has
                     // returned.
                     static int object = 0;
                     g_order = Shop().order;
                     OpenForm(&object);
                 },
             .act =
                 [] {
                     InvokeAdjQOHWindow(1, "x");
                     CreateInvoiceForSO(static_cast<int>(g_order));
                 },
             .mayThrow = true});

} // namespace
