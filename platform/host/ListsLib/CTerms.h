#pragma once

#include "platform/host/EditListLib/Element.h"

// Terms of payment.
class CTerms : public CEdListElement<CTerms, EdListTypeType::Terms>
{
public:
    using CEdListElement::CEdListElement;

    // The days from a transaction's date to its due date.
    int GetNetDays() const;
};
