#include "platform/host/InventoryMovesLib/SalesOrderStatus.h"

#include "standin/control/Calls.h"
#include "standin/control/Fulfilment.h"

#include <cstdlib>
#include <unordered_map>

using namespace standin;

CSalesOrderStatus::CSalesOrderStatus() = default;
CSalesOrderStatus::~CSalesOrderStatus() = default;

void CSalesOrderStatus::fillPickReceiveObjectCache(ULONG recNum)
{
    if (Fails("CSalesOrderStatus::fillPickReceiveObjectCache", recNum))
        return;
    m_cachedOrder = recNum;
    m_cache = TasksOf(TaskStore::Pick, static_cast<int>(recNum));
}

OrderFulFilmentStatus CSalesOrderStatus::GetOrderFulfillmentStatus(ULONG recNum,
                                                                   const std::map<ULONG, BalType>& ordered)
{
    const auto records = m_cache && m_cachedOrder == recNum ? m_cache : TasksOf(TaskStore::Pick, int(recNum));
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
