// The fulfilment window lists the open sales orders: with the warehouse that each is picked from, whether the stock
// meets it and how far picking has got.

#include "standin/control/Fulfilment.h"
#include "platform/windows/Heaps.h"
#include "runner/Scenario.h"
#include "standin/control/Inventory.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "tessara/inventory.h"

#include <boost/property_tree/json_parser.hpp>

#include <sstream>

using namespace runner;
using namespace standin;

namespace {

using boost::property_tree::ptree;

ptree Parsed(char* text)
{
    Require(text != nullptr, "a JSON text");
    std::istringstream in(text);
    LocalFree(text);
    ptree document;
    boost::property_tree::read_json(in, document);
    return document;
}

const char* StockWords(const std::string& status)
{
    return status == "2" ? "all in stock" : status == "1" ? "partly" : status == "0" ? "none" : "not known";
}

void ListOrders(const std::string& title)
{
    Say(title);
    std::vector<Texts> rows;
    const ptree document = Parsed(BRIDGE(RefreshSalesOrdersList)(-1, 0));
    for (const auto& [key, order] : document.get_child("SalesOrderList"))
        rows.push_back({order.get<std::string>("SOOrderNum"), order.get<std::string>("Customer"),
                        order.get<std::string>("ItemsCount"), order.get<std::string>("Warehouse"),
                        StockWords(order.get<std::string>("StockStatus")), order.get<std::string>("SOStatus"),
                        order.get<std::string>("IsShipmentAvailable"), order.get<std::string>("Amount")});
    PrintTable({"Order", "Customer", "Lines", "Warehouse", "Stock", "Picking", "Shipped", "Amount"}, rows);
}

void PlayFulfilment()
{
    const int yard = FindInList(EdListTypeType::Sites, "Main yard");
    const int bay = FindInList(EdListTypeType::Sites, "Main yard:Bay 1");
    const int shed = FindInList(EdListTypeType::Sites, "North shed");
    const int stone = FindInList(EdListTypeType::Items, "Paving stone <40 cm");
    const int pergola = FindInList(EdListTypeType::Items, "Pergola kit");
    const int hotel = AddCustomer({.name = "Harbour Hotel", .shippingAddress = "Pier Road 2\nAlderbrook"});
    const int birch = FindInList(EdListTypeType::Names, "Birch & Bramble");
    Require(yard && bay && shed && stone && pergola && birch,
            "the sample company's sites, paving stone, pergola kit and a customer");
    SetPref("MultiSite", true);
    AddStock(stone, yard, BalType::FromCents(6000), bay);
    AddStock(pergola, shed, BalType::FromCents(100));

    const ULONG terrace =
        AddTransaction({.type = TViewType::SalesOrder,
                        .date = {2024, 3, 11},
                        .shipDate = {2024, 3, 18},
                        .number = "SO-21",
                        .name = hotel,
                        .amount = BalType::FromCents(184000),
                        .lines = {{.item = stone, .quantity = BalType::FromCents(4000), .site = yard},
                                  {.item = pergola, .quantity = BalType::FromCents(100), .site = shed}}});
    AddTransaction({.type = TViewType::SalesOrder,
                    .date = {2024, 3, 12},
                    .shipDate = {2024, 3, 20},
                    .number = "SO-22",
                    .name = birch,
                    .amount = BalType::FromCents(96000),
                    .lines = {{.item = stone, .quantity = BalType::FromCents(8000), .site = yard}}});
    ListOrders("The open orders; SO-21 draws on two sites, SO-22 wants more stone than the yard holds:");

    const auto lines = FindTransaction(terrace, TViewType::SalesOrder)->lines;
    const auto order = static_cast<std::int32_t>(terrace);
    StoreTask(TaskStore::Pick, Task({.order = order, .taskType = 1, .targetId = -1}, "1"));
    for (const TransactionLine& line : lines)
        StoreTask(TaskStore::Pick, Task({.order = order, .taskType = 1, .targetId = std::int32_t(line.id)}, "1",
                                        line.id == lines[0].id ? "40.000000" : "0.000000", "40.000000"));
    ListOrders("The picker has taken the stone of SO-21, not yet its pergola kit:");

    BRIDGE(CleanupSOFWDataModel)();
}

const Scenario kFulfilment("fulfilment", PlayFulfilment);

} // namespace
