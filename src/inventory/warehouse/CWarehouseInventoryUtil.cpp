#include "tessara/inventory/CWarehouseInventoryUtil.h"

CWarehouseInventoryUtil::~CWarehouseInventoryUtil() = default;
