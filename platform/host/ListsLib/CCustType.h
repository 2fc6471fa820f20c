#pragma once

#include "platform/host/EditListLib/Element.h"

// A kind of customer, such as a trade.
class CCustType : public CEdListElement<CCustType, EdListTypeType::CustomerTypes>
{
public:
    using CEdListElement::CEdListElement;
};
