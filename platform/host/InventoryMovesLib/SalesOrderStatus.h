#pragma once

// How far the warehouse has got with a sales order, worked out from its pick tasks.

#include "platform/host/InventoryMovesLib/PickReceiveData.h"
#include "platform/host/UtilitiesLib/Money.h"
#include "platform/windows/Types.h"

#include <map>
#include <memory>
#include <vector>

// The host's codes.
enum OrderFulFilmentStatus : int
{
    kNothingPicked = 0,
    kPartlyPicked = 1,
    kAllPicked = 2,
};

class CSalesOrderStatus
{
public:
    CSalesOrderStatus();
    ~CSalesOrderStatus();

    // Reads the order's pick records once, for the questions about that order that follow.
    void fillPickReceiveObjectCache(ULONG recNum);
    // For the lines given by id, each with the quantity ordered (below zero, in the base unit). Nothing picked for an
    // empty map.
    OrderFulFilmentStatus GetOrderFulfillmentStatus(ULONG recNum, const std::map<ULONG, BalType>& ordered);

private:
    using Records = std::vector<DMInventoryPickReceiveData::DBInventoryPickReceiveData>;

    ULONG m_cachedOrder = 0;
    std::shared_ptr<const Records> m_cache;
};
