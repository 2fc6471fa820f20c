#pragma once

// The vendor-item relations of the company, by item and then by vendor, in the order stored.

#include "platform/host/NameItemMapLib/NamelistItemRelation.h"

#include <map>
#include <vector>

namespace standin {

struct VendorItems
{
    // By item; each item's relations in the order they were stored, with an index by vendor.
    std::map<std::int32_t, std::vector<DMNamelistItemRelation::DBNamelistItemRelation>> byItem;
    std::map<std::pair<std::int32_t, std::int32_t>, std::size_t> position; // (item, vendor) to its place in byItem
};

// Stores the relation anew, or in place of the one of its vendor and item.
void StoreVendorItem(const DMNamelistItemRelation::DBNamelistItemRelation& relation);
// Null when there is none.
const DMNamelistItemRelation::DBNamelistItemRelation* FindVendorItem(std::int32_t vendor, std::int32_t item);

} // namespace standin
