#pragma once

#include "platform/host/EditListLib/Element.h"

// Whether a sale is taxable, and why.
class CSalesTaxCode : public CEdListElement<CSalesTaxCode, EdListTypeType::SalesTaxCodes>
{
public:
    using CEdListElement::CEdListElement;
};
