#pragma once

#include "platform/host/EditListLib/Element.h"

// A class, by which transactions are tracked across accounts.
class CClass : public CEdListElement<CClass, EdListTypeType::Classes>
{
public:
    using CEdListElement::CEdListElement;
};
