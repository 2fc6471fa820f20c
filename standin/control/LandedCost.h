#pragma once

// Landed cost as the company records it: what each shipping bill has given to the cost of inventory, and the
// calculations that the bill form has been handed.

#include "platform/windows/Types.h"

#include <map>
#include <string>
#include <vector>

namespace standin {

struct LandedCostBook
{
    // By the shipping bill's record number.
    std::map<ULONG, double> allocated;
};

} // namespace standin
