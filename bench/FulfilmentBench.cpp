#include "bench/Figures.h"
#include "bench/JsonFloor.h"
#include "bench/LargeCompany.h"
#include "platform/windows/Heaps.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Fulfilment.h"
#include "standin/control/Inventory.h"
#include "standin/control/ListStore.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "tessara/inventory.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace standin;

constexpr int kSites = 20;
constexpr int kBinsPerSite = 10;
constexpr int kItems = 600;
constexpr int kLinesPerOrder = 3;

struct Warehouse
{
    std::vector<int> sites;
    std::vector<int> bins; // kBinsPerSite for each site, in turn
    std::vector<int> items;
    std::vector<int> customers;
};

// Twenty sites of ten bins each, every item kept in three of them; made once for every size.
const Warehouse& TheWarehouse()
{
    static KeptCompany kept;
    static Warehouse warehouse;
    if (kept.Holds("warehouse", true))
        return warehouse;
    warehouse = [] {
        EmptyCompany();
        OpenCompany();
        SetPref("MultiSite", true);
        Warehouse made;
        for (int site = 0; site < kSites; ++site)
        {
            made.sites.push_back(AddSite({.name = "Site " + std::to_string(site)}));
            for (int bin = 0; bin < kBinsPerSite; ++bin)
                made.bins.push_back(
                    AddSite({.name = "Bin " + std::to_string(bin), .parent = made.sites.back(), .description = "Row"}));
        }
        for (int item = 0; item < kItems; ++item)
        {
            made.items.push_back(
                AddItem({.name = "Paving stone " + std::to_string(item), .type = ItemType::Inventory}));
            for (int copy = 0; copy < 3; ++copy)
            {
                const int place = (item * 7 + copy * 3) % (kSites * kBinsPerSite);
                AddStock(made.items.back(), made.sites[place / kBinsPerSite], BalType::FromCents(100 * (item % 40)),
                         made.bins[place]);
            }
        }
        for (int name = 0; name < 300; ++name)
            made.customers.push_back(
                AddCustomer({.name = "Caf\xE9 & Sons " + std::to_string(name), .shippingAddress = "1 Quay\nPort"}));
        return made;
    }();
    kept.Keep("warehouse");
    return warehouse;
}

// `count` open orders of three lines, over the sites in turn; one in ten has been picked and shipped. The worksheet
// that an earlier run left is let go first, so that no run starts with another size's model in the heap.
void FillOrders(std::int64_t count)
{
    const Warehouse& warehouse = TheWarehouse();
    CleanupSOFWDataModel();
    ClearTransactions();
    ClearFulfilment();
    for (std::int64_t index = 0; index < count; ++index)
    {
        TransactionRecord order{.recNum = static_cast<ULONG>(index + 1),
                                .type = TViewType::SalesOrder,
                                .date = {2024, 3, 1 + static_cast<int>(index % 14)},
                                .shipDate = {2024, 4, 1 + static_cast<int>(index % 20)},
                                .number = "SO-" + std::to_string(index),
                                .name = warehouse.customers[index % warehouse.customers.size()],
                                .amount = BalType::FromCents(1000 + index % 9973 * 37)};
        for (int line = 0; line < kLinesPerOrder; ++line)
        {
            const std::size_t place = (index * 5 + line) % warehouse.bins.size();
            order.lines.push_back({.id = static_cast<ULONG>(line + 1),
                                   .item = warehouse.items[(index + line * 11) % warehouse.items.size()],
                                   .amount = BalType::FromCents(500),
                                   .quantity = BalType::FromCents(100 * (1 + line)),
                                   .site = warehouse.sites[place / kBinsPerSite],
                                   .bin = warehouse.bins[place]});
        }
        AddTransaction(std::move(order));
    }
    for (std::int64_t index = 0; index < count; index += 10)
    {
        const auto recNum = static_cast<std::int32_t>(index + 1);
        StoreTask(WarehouseTasks::Pick, Task({.order = recNum, .taskType = 1, .targetId = -1}, std::to_string(index)));
        StoreTask(WarehouseTasks::Pick,
                  Task({.order = recNum, .taskType = 1, .targetId = 1}, std::to_string(index), "1.000000", "1.000000"));
        StoreShipping({.transaction = recNum});
    }
}

std::string ListText()
{
    char* text = RefreshSalesOrdersList(-1, 0);
    std::string copy = text ? text : "";
    LocalFree(text);
    return copy;
}

std::size_t CountOrders(const std::string& json)
{
    std::size_t orders = 0;
    for (std::size_t at = json.find("\"RecNum\""); at != std::string::npos; at = json.find("\"RecNum\"", at + 1))
        ++orders;
    return orders;
}

// Each refresh lets go of the worksheet that the one before it made, as when the window refreshes the list it shows;
// the first, untimed, makes the worksheet that the timed ones replace.
void SalesOrderList(benchmark::State& state)
{
    FillOrders(state.range());
    if (CountOrders(ListText()) != static_cast<std::size_t>(state.range()))
        state.SkipWithError("orders are missing");
    for (auto _ : state)
    {
        char* text = RefreshSalesOrdersList(-1, 0);
        benchmark::DoNotOptimize(text);
        LocalFree(text);
    }
}

// The same document built and written by the property tree alone, with no worksheet left in the heap.
void SalesOrderListFloor(benchmark::State& state)
{
    FillOrders(state.range());
    const std::vector<ReadyObject> objects = ReadyObjectsOf(ListText(), "SalesOrderList");
    CleanupSOFWDataModel();
    WriteReadyObjects(state, objects, "SalesOrderList");
    if (objects.size() != static_cast<std::size_t>(state.range()))
        state.SkipWithError("orders are missing");
}

BENCHMARK(SalesOrderList)->Arg(3'000)->Arg(30'000)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(SalesOrderListFloor)->Arg(30'000)->Unit(benchmark::kMillisecond)->Repetitions(5);

const Figure kGrowth("fulfilment.growth", 1.3, [](const Results& results) {
    return results.Seconds("SalesOrderList/30000") / (10 * results.Seconds("SalesOrderList/3000"));
});

const Figure kVersusFloor("fulfilment.vs_floor", 2, [](const Results& results) {
    return results.Seconds("SalesOrderList/30000") / results.Seconds("SalesOrderListFloor/30000");
});

} // namespace
