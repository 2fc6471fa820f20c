/*
 * Times RefreshItemList over one large site at two request sizes and compares the cost per item
 * between them. The company, and the request text made from its item numbers, are built before the
 * clock starts. Runs share the company through a static, which is built again once something else
 * has changed the lists.
 */
#include "bench/Figures.h"
#include "bench/LargeCompany.h"
#include "platform/windows/Heaps.h"
#include "standin/control/Calls.h"
#include "standin/control/Company.h"
#include "standin/control/Inventory.h"
#include "standin/control/ListStore.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Transactions.h"
#include "tessara/inventory.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace standin;

constexpr int kItems = 100'000;
constexpr int kBins = 10;

struct Yard
{
    int site = 0;
    std::vector<int> items;
};

// One site of ten bins and a hundred thousand items, each kept in two of the bins; made once for every size.
const Yard& TheYard()
{
    static KeptCompany kept;
    static Yard yard;
    // Changed transactions do not matter here, but changed lists do: the item and site numbers in
    // `yard` might then belong to a company that has been replaced.
    if (kept.Holds("yard", true))
        return yard;
    yard = [] {
        EmptyCompany();
        OpenCompany();
        SetPref("MultiSite", true);
        SetPref("RSB", true);
        SetPref("BarcodesOn", true);
        const int each = AddUnit({.name = "Each", .baseUnits = BalType::FromCents(100), .abbreviation = "ea"});
        Yard made;
        made.site = AddSite({.name = "Main yard"});
        std::vector<int> bins;
        for (int bin = 0; bin < kBins; ++bin)
            bins.push_back(AddSite({.name = "Bay " + std::to_string(bin), .parent = made.site}));
        for (int item = 0; item < kItems; ++item)
        {
            made.items.push_back(AddItem({.name = "Paving stone " + std::to_string(item),
                                          .type = ItemType::Inventory,
                                          .description = "Grey, 40 cm",
                                          .barcode = std::to_string(4006381000000 + item),
                                          .unit = each}));
            // The step of 3 keeps the two copies in different bins: item 9 goes to bins 9 and 2.
            // Quantities run from 1 to 40.
            for (int copy = 0; copy < 2; ++copy)
                AddStock(made.items.back(), made.site, BalType::FromCents(100 * (1 + item % 40)),
                         bins[(item + copy * 3) % kBins]);
        }
        return made;
    }();
    // The mark is taken after the build, because adding sites and items moves the lists'
    // generation.
    kept.Keep("yard");
    return yard;
}

// The window's entries for the first `count` items, every bin of each.
std::string Entries(std::int64_t count)
{
    const Yard& yard = TheYard();
    std::string json = "[";
    // The entries index the yard's items directly, so `count` may not exceed kItems.
    for (std::int64_t at = 0; at < count; ++at)
        json += (at ? ",{\"ItemRecNum\":\"" : "{\"ItemRecNum\":\"") + std::to_string(yard.items[at]) +
                "\",\"BinId\":\"-1\"}";
    return json + "]";
}

void ItemListWithBins(benchmark::State& state)
{
    std::string json = Entries(state.range());
    const int site = TheYard().site;
    std::size_t length = 0;
    for (auto _ : state)
    {
        char* text = RefreshItemList(json.data(), site);
        benchmark::DoNotOptimize(text);
        length = text ? std::string_view(text).size() : 0;
        LocalFree(text);
    }
    // Each item must give two rows of about 150 characters or more, so 10,000 items need 3,000,000
    // characters. A null reply counts as 0 and fails too.
    if (length < static_cast<std::size_t>(state.range()) * 2 * 150)
        state.SkipWithError("rows are missing");
}

BENCHMARK(ItemListWithBins)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond)->Repetitions(2);

// The 10 is the ratio of the sizes, so an equal cost per item gives 1; 50 ms and 600 ms give 1.2.
const Figure kGrowth("itemlist.growth", 1.3, [](const Results& results) {
    return results.Seconds("ItemListWithBins/100000") / (10 * results.Seconds("ItemListWithBins/10000"));
});

} // namespace
