#pragma once

// How far the warehouse has got with a sales order, worked out from its pick tasks.

#include "platform/host/InventoryMovesLib/PickReceiveData.h"
#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/host/UtilitiesLib/Money.h"
#include "platform/windows/Types.h"

#include <map>

class CTransaction;
#include <memory>
#include <vector>

// The host's codes.
enum ItemFulfilmentStatus : int
{
    kLineNotPicked = 0,
    kLinePartlyPicked = 4,
    kLinePicked = 5,       // in full, nothing packed yet
    kLinePartlyPacked = 6, // picked in full, some of it packed
    kLinePacked = 7,
};

// Of the host's codes for an order, those that its pick tasks give; it may keep any other, which the bridge passes on.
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
    // The status that the host keeps for the order, when it keeps one; else what the pick tasks give for the lines
    // given by id, each with the quantity ordered (below zero, in the base unit): nothing picked for an empty map.
    OrderFulFilmentStatus GetOrderFulfillmentStatus(ULONG recNum, const std::map<ULONG, BalType>& ordered);
    // How far the warehouse has got with one line ordered (below zero, in the base unit): `fulfilled` is what was
    // picked of it, `status` an ItemFulfilmentStatus. The flags are the host's. False, with both untouched, when the
    // tasks cannot be read.
    bool GetItemFulfilledQtyAndStatus(ULONG recNum, ULONG lineId, const BalType& ordered, BalType& fulfilled,
                                      int& status, bool first, bool second);

    // The order open for reading, which the caller closes with Close(true); null when it cannot be opened or is not of
    // that type.
    CTransaction* OpenTransaction(ULONG recNum, TViewType type);

private:
    using Records = std::vector<DMInventoryPickReceiveData::DBInventoryPickReceiveData>;

    ULONG m_cachedOrder = 0;
    std::shared_ptr<const Records> m_cache;
};
