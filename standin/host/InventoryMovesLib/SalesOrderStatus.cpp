#include "platform/host/InventoryMovesLib/SalesOrderStatus.h"

#include "platform/host/InventoryMovesLib/PurchaseOrderStatus.h"
#include "platform/host/TransactionsLib/CTransaction.h"

#include "standin/control/Calls.h"
#include "standin/control/Fulfilment.h"

#include <cstdlib>
#include <memory>
#include <unordered_map>

using namespace standin;

CSalesOrderStatus::CSalesOrderStatus() = default;
CSalesOrderStatus::~CSalesOrderStatus() = default;

void CSalesOrderStatus::fillPickReceiveObjectCache(ULONG recNum)
{
    if (Fails("CSalesOrderStatus::fillPickReceiveObjectCache", recNum))
        return;
    m_cachedOrder = recNum;
    m_cache = TasksOf(WarehouseTasks::Pick, static_cast<int>(recNum));
}

// The order's own status where the host keeps one; else how far its pick tasks have got with the lines given.
OrderFulFilmentStatus CSalesOrderStatus::GetOrderFulfillmentStatus(ULONG recNum,
                                                                   const std::map<ULONG, BalType>& ordered)
{
    if (const OrderFulfilment* own = OrderFulfilmentOf(static_cast<int>(recNum)); own && own->status)
        return static_cast<OrderFulFilmentStatus>(*own->status);
    const auto records = m_cache && m_cachedOrder == recNum ? m_cache : TasksOf(WarehouseTasks::Pick, int(recNum));
    std::unordered_map<std::int32_t, double> picked; // by line
    if (records)
        for (const auto& record : *records)
            if (record.targetId != DMInventoryPickReceiveData::kTaskHeader)
                picked[record.targetId] += std::strtod(record.qtyPicked, nullptr);
    std::size_t done = 0;
    bool started = false;
    for (const auto& [line, quantity] : ordered)
    {
        const auto found = picked.find(static_cast<std::int32_t>(line));
        const double count = found == picked.end() ? 0 : found->second;
        started = started || count > 0;
        done += count >= -Bal2Double(quantity) ? 1 : 0;
    }
    if (!ordered.empty() && done == ordered.size())
        return kAllPicked;
    return started ? kPartlyPicked : kNothingPicked;
}

namespace {

double Done(WarehouseTasks store, ULONG recNum, ULONG lineId)
{
    return DoneOfLine(store, static_cast<int>(recNum), static_cast<std::int32_t>(lineId));
}

CTransaction* Open(std::string_view call, ULONG recNum, TViewType type)
{
    if (Fails(call, recNum, static_cast<int>(type)))
        return nullptr;
    CTransaction* transaction = nullptr;
    auto confirm = std::make_unique<TXNConfirm>();
    if (CTransaction::Create(recNum, confirm.get(), &transaction, FeatureType::Read, type, 0) < 0 || !transaction)
        return nullptr;
    static_cast<void>(confirm.release());
    return transaction;
}

} // namespace

bool CSalesOrderStatus::GetItemFulfilledQtyAndStatus(ULONG recNum, ULONG lineId, const BalType& ordered,
                                                     BalType& fulfilled, int& status, bool, bool)
{
    if (Fails("CSalesOrderStatus::GetItemFulfilledQtyAndStatus", recNum, lineId))
        return false;
    const double wanted = -Bal2Double(ordered);
    const double picked = Done(WarehouseTasks::Pick, recNum, lineId);
    const double packed = Done(WarehouseTasks::Pack, recNum, lineId);
    fulfilled = BalType::FromUnits(static_cast<std::int64_t>(picked * MorvDecimal64::kUnitsPerOne));
    if (picked <= 0)
        status = kLineNotPicked;
    else if (picked < wanted)
        status = kLinePartlyPicked;
    else if (packed <= 0)
        status = kLinePicked;
    else
        status = packed < picked ? kLinePartlyPacked : kLinePacked;
    return true;
}

CTransaction* CSalesOrderStatus::OpenTransaction(ULONG recNum, TViewType type)
{
    return Open("CSalesOrderStatus::OpenTransaction", recNum, type);
}

CTransaction* CPurchaseOrderStatus::OpenTransaction(ULONG recNum, TViewType type)
{
    return Open("CPurchaseOrderStatus::OpenTransaction", recNum, type);
}
