#pragma once

// What the stand-in keeps behind a bit map and a selection handle: one flag a record number.

#include "platform/host/EditListLib/Criteria.h"

#include <vector>

struct BitMapTag
{
    std::vector<bool> bits;
};

struct EdListSelTag
{
    std::vector<bool> selected;
};
