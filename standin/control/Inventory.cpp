/*
 * Keeps one company's units and stock in the shared Inventory object. AddStock adds one movement
 * to several maps at once: the item at the site, the item over all sites and, when a bin is given,
 * the bin too. The lookups then read a single map instead of adding up records, so a change to how
 * stock is stored has to reach all those maps together. ClearInventory replaces the whole object,
 * which also restarts the numbering of units and item-site records.
 */
#include "standin/control/Inventory.h"

#include "standin/control/Host.h"

#include <map>
#include <unordered_map>
#include <vector>

namespace standin {

namespace {

using ItemAtSite = std::pair<int, int>;

struct Inventory
{
    std::vector<UnitRecord> units; // by number, from 1
    std::map<ItemAtSite, BalType> bySite;
    std::map<ItemAtSite, RsbBalances> byBin;
    std::unordered_map<int, BalType> byItem;
    std::unordered_map<int, int> binSites; // the site of each bin that ever held stock
    std::map<ItemAtSite, int> itemSites;   // the record numbers of the item-site records
    std::vector<int> chosen;               // in the find-items dialog
};

template <class Map, class Key>
const typename Map::mapped_type* Lookup(const Map& map, const Key& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

} // namespace

int AddUnit(UnitRecord unit)
{
    auto& units = The<Inventory>().units;
    units.push_back(std::move(unit));
    return static_cast<int>(units.size());
}

const UnitRecord* FindUnit(int unit)
{
    const auto& units = The<Inventory>().units;
    // Unit n sits at index n - 1: with two units stored, 2 gives the second, while 0, 3 and
    // negative numbers give null.
    return unit > 0 && static_cast<std::size_t>(unit) <= units.size() ? &units[unit - 1] : nullptr;
}

void ClearInventory()
{
    The<Inventory>() = {};
}

void AddStock(int item, int site, BalType quantity, int bin)
{
    auto& stock = The<Inventory>();
    auto add = [&](BalType& held) { held = BalAdd(held, quantity); };
    add(stock.bySite[{item, site}]);
    // The number is worked out before the insertion, so the first pair gets 1. A pair that is
    // already there keeps its number.
    stock.itemSites.try_emplace({item, site}, static_cast<int>(stock.itemSites.size()) + 1);
    add(stock.byItem[item]);
    if (bin)
    {
        add(stock.byBin[{item, site}][bin]);
        stock.binSites[bin] = site;
    }
}

const BalType* StockAt(int item, int site)
{
    const auto& stock = The<Inventory>();
    if (const BalType* held = Lookup(stock.bySite, ItemAtSite(item, site)))
        return held;
    // No stock under this number as a site, so try it as a bin. Bin balances are filed under the
    // parent site, which must be found first.
    const int* binSite = Lookup(stock.binSites, site);
    const RsbBalances* bins = binSite ? Lookup(stock.byBin, ItemAtSite(item, *binSite)) : nullptr;
    return bins ? Lookup(*bins, site) : nullptr;
}

BalType StockOnHand(int item)
{
    const BalType* held = Lookup(The<Inventory>().byItem, item);
    return held ? *held : BalType::FromUnits(0);
}

const RsbBalances* BinStockAt(int item, int site)
{
    return Lookup(The<Inventory>().byBin, ItemAtSite(item, site));
}

int ItemSiteId(int item, int site)
{
    const int* id = Lookup(The<Inventory>().itemSites, ItemAtSite(item, site));
    return id ? *id : 0;
}

void ChooseInItemFinder(std::vector<int> items)
{
    The<Inventory>().chosen = std::move(items);
}

const std::vector<int>& ItemFinderChoice()
{
    return The<Inventory>().chosen;
}

std::string ItemSiteLock(int item, int site)
{
    return "item site " + std::to_string(item) + "/" + std::to_string(site);
}

} // namespace standin

namespace standin {

std::string ItemUseLock(int item)
{
    return "item " + std::to_string(item);
}

} // namespace standin
