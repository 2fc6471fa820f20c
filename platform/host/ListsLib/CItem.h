#pragma once

#include "platform/host/EditListLib/Element.h"
#include "platform/host/ListsLib/CUnit.h"

enum class ItemTypeType : short
{
    Service = 0,
    InventoryPart = 1,
    Assembly = 2,
    NonInventoryPart = 3,
    OtherCharge = 4,
    SalesTax = 5,
};

// Something that the company buys or sells.
class CItem : public CEdListElement<CItem, EdListTypeType::Items>
{
public:
    using CEdListElement::CEdListElement;

    ItemTypeType GetType() const;
    bool IsInventoryOrAssembly() const;

    // At most 4,095 characters.
    const char* GetLongDesc() const;
    const char* GetBarcode() const;
    // The unit that the item's unit-of-measure set designates; the base unit when it has none.
    CUnit GetUnitSet() const;
    // In every site, in the item's base unit.
    BalType GetQtyOnHand() const;

    // The record's use lock, which keeps other users from changing it while it is read. Each grant needs a release.
    bool AcquireUseLock(LockReturnInfoType* answer);
    void ReleaseUseLock();
};
