#pragma once

#include "platform/host/UtilitiesLib/Money.h"

// Conversions between the home currency and a transaction's own.
class CCurrencyHelper
{
public:
    // The home amount in the foreign currency, at the transaction's exchange rate (home units for one foreign unit),
    // to the cent. A rate that is not above 0 leaves the amount as it is.
    static BalType GetHomeToForeignAmount(const BalType& home, double exchangeRate);
};
