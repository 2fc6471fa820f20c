#pragma once

#include "platform/host/EditListLib/Element.h"
#include "platform/host/ListsLib/CName.h"

// A payroll item: a wage, a tax or a deduction.
class CCPayItem : public CEdListElement<CCPayItem, EdListTypeType::PayItems>
{
public:
    using CEdListElement::CEdListElement;

    // The vendor to whom it is owed.
    CName GetTaxAuthority() const;
};
