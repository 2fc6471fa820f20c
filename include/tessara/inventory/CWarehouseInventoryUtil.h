#pragma once

#include "tessara/export.h"

// The warehouse's inventory helper, which keeps nothing of its own.
class CWarehouseInventoryUtil
{
public:
    TESSARA_API ~CWarehouseInventoryUtil();
};
