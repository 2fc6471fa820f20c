#pragma once

#include "platform/host/EditListLib/Element.h"

// A place where stock is kept. A bin is a child of its site.
class CSite : public CEdListElement<CSite, EdListTypeType::Sites>
{
public:
    using CEdListElement::CEdListElement;
};
