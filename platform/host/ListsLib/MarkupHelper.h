#pragma once

#include "platform/host/UtilitiesLib/Money.h"

// The host's markup calculator: the markup, in hundredths of the cost, that makes the cost into the price. Without a
// cost the item's markup stays as it was.
class MarkupHelper
{
public:
    static BalType MarkupCalc(const BalType& cost, const BalType& markup, const BalType& price);
};
