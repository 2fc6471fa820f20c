#pragma once

#include "platform/host/EditListLib/Element.h"

// A kind of vendor, such as a trade.
class CVendorType : public CEdListElement<CVendorType, EdListTypeType::VendorTypes>
{
public:
    using CEdListElement::CEdListElement;

    // Below 0 for a name that is empty or too long (kNameBufferSize with its terminator).
    HRESULT SetName(const char* name, const CBFunctor0& changed);
};
