#pragma once

#include "platform/host/EditListLib/Element.h"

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
};
