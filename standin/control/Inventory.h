#pragma once

// The company's stock and units of measure, as the fulfilment side of the host keeps them.
//
//     const int box = AddUnit("Box of 12", BalType::FromUnits(12 * MorvDecimal64::kUnitsPerOne));
//     AddStock(stone, yard, BalType::FromCents(4000), bay); // 40 into the yard, all of it in its bay
//
// Sites and bins are records of the site list (standin/control/Lists.h), a bin being a child of its site. Stock is kept
// per item and site (site 0 in a company without sites) and, inside a site, per bin, each looked up by its key; the
// site's quantity is its own, bins included. Receiving goods adds to the same stock through AddStock; vendor-item
// relations and vendor types are subjects of their own, beside this one.

#include "platform/host/TransactionsLib/SerialNumberQueries.h"
#include "platform/host/UtilitiesLib/Money.h"

#include <string>
#include <vector>

namespace standin {

struct UnitRecord
{
    std::string name;
    BalType baseUnits; // how much of the item's base unit one of it holds
    std::string abbreviation;
};

// Gives the unit's number, counting from 1; 0 is an item's base unit.
int AddUnit(UnitRecord unit);
// Null for 0 and for a number that names no unit.
const UnitRecord* FindUnit(int unit);

// Adds to the item's stock at the site, and to the bin when one is given; a negative quantity takes away.
void AddStock(int item, int site, BalType quantity, int bin = 0);
// Null when the item has never been kept at the site. A bin is a site too: its own stock.
const BalType* StockAt(int item, int site);
// In every site.
BalType StockOnHand(int item);
// Null when no bin of the site ever held the item.
const RsbBalances* BinStockAt(int item, int site);
// The number of the item's record at the site, given when stock first came there; 0 when it never did.
int ItemSiteId(int item, int site);

// Forgets every unit, all stock and the find-items choice, for a fresh company.
void ClearInventory();

// What the user chooses in the host's find-items dialog, in order, until chosen again.
void ChooseInItemFinder(std::vector<int> items);
const std::vector<int>& ItemFinderChoice();

// The resource, for standin/control/Locks.h, of the item-site record's use lock.
std::string ItemSiteLock(int item, int site);
// Of the item record's use lock.
std::string ItemUseLock(int item);

} // namespace standin
