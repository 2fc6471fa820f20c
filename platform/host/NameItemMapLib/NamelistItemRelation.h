#pragma once

// What the company keeps about buying an item from a vendor: one relation for each vendor and item.

#include "platform/host/UtilitiesLib/Status.h"
#include "platform/windows/Types.h"

#include <cstdint>
#include <vector>

namespace DMNamelistItemRelation {

// The texts end with a zero and hold one character less than their size.
struct DBNamelistItemRelation
{
    std::int32_t nameId = 0; // the vendor's record number
    std::int32_t itemId = 0;
    std::int16_t nameTypeId = 0;
    char itemDescription[4096] = "";
    char vendorPartNum[32] = "";
    char itemCost[22] = "";
    char leadTime[44] = "";
    std::int16_t purchaseUom = 0; // a unit's record number
    char itemNotes[4096] = "";
    std::int16_t nameKind = 0;
    char modifiedDate[20] = "";
};

// One relation, loaded or to be stored. A transaction of the database may be given; null works on its own.
class IDBNamelistItemRelation
{
public:
    // What Load answers when the vendor and item have no relation stored.
    static constexpr LONG kNoRelation = 6042;

    Util::Status Load(std::int32_t vendor, std::int32_t item, void* transaction);
    // Add stores the relation anew; Update replaces the stored one of its vendor and item.
    Util::Status Add(void* transaction);
    Util::Status Update(void* transaction);

    void SetItemId(std::int32_t item) { m_record.itemId = item; }
    void SetNameId(std::int32_t vendor) { m_record.nameId = vendor; }
    void SetNameTypeId(std::int16_t type) { m_record.nameTypeId = type; }
    void SetNameKind(std::int16_t kind) { m_record.nameKind = kind; }
    const DBNamelistItemRelation& Record() const { return m_record; }

private:
    DBNamelistItemRelation m_record;
};

// Every relation of the item, in the order stored.
Util::Status BatchLoadVendorListAgainstItem(std::int32_t item, std::vector<DBNamelistItemRelation>& relations,
                                            void* transaction);

} // namespace DMNamelistItemRelation
