#pragma once

#include "platform/host/EditListLib/Element.h"

// Something that the company buys or sells.
class CItem : public CEdListElement<CItem, EdListTypeType::Items>
{
public:
    using CEdListElement::CEdListElement;

    bool IsInventoryOrAssembly() const;
};
