#pragma once

#include "platform/host/EditListLib/Element.h"

// A kind of vendor, such as a trade.
class CVendorType : public CEdListElement<CVendorType, EdListTypeType::VendorTypes>
{
public:
    using CEdListElement::CEdListElement;
};
