#pragma once

#include "platform/host/EditListLib/Element.h"
#include "platform/host/UtilitiesLib/Money.h"

// A foreign currency. One that is not valid stands for the home currency.
class CCurrency : public CEdListElement<CCurrency, EdListTypeType::Currencies>
{
public:
    using CEdListElement::CEdListElement;

    CurrencyFormat GetFormat() const;
    // Such as "EUR"; empty for the home currency.
    const char* GetCode() const;
};
