#include "standin/control/Fulfilment.h"

#include "standin/control/Clock.h"
#include "standin/control/Host.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <map>
#include <stdexcept>
#include <unordered_map>

namespace standin {

namespace {

struct Fulfilment
{
    std::array<std::unordered_map<int, std::shared_ptr<TaskRecords>>, 3> tasks; // by store, then order
    std::array<std::map<std::pair<int, std::int32_t>, double>, 3> done;         // by store, then order and line
    std::unordered_map<int, std::vector<ShippingInfoRecord>> shipping;          // by transaction
    int lastShipping = 0;
    std::unordered_map<int, ContainerInfo> containers; // by id
    std::unordered_map<int, std::vector<int>> byOrder; // container ids, by sales order
    int lastContainer = 0;
    std::unordered_map<int, OrderFulfilment> orders; // by sales order
};

template <std::size_t Size>
void Require(char (&field)[Size], const std::string& text)
{
    if (!PutText(field, text))
        throw std::invalid_argument("the text does not fit its field: " + text);
}

} // namespace

void ClearFulfilment()
{
    The<Fulfilment>() = {};
}

TaskRecord Task(TaskRecord record, const std::string& taskId, const std::string& qtyPicked,
                const std::string& qtyToPick)
{
    Require(record.taskId, taskId);
    Require(record.qtyPicked, qtyPicked);
    Require(record.qtyToPick, qtyToPick);
    return record;
}

void StoreTask(WarehouseTasks store, TaskRecord record)
{
    if (!record.createdOn[0])
    {
        DateType32 today;
        today.Set(Now());
        Require(record.createdOn, IsoText(today));
    }
    auto& fulfilment = The<Fulfilment>();
    auto& tasks = fulfilment.tasks[static_cast<std::size_t>(store)][record.order];
    // Readers keep what they were given; a change makes a new list when someone still holds the old.
    if (!tasks)
        tasks = std::make_shared<TaskRecords>();
    else if (tasks.use_count() > 1)
        tasks = std::make_shared<TaskRecords>(*tasks);
    tasks->push_back(record);
    if (record.targetId != DMInventoryPickReceiveData::kTaskHeader)
        fulfilment.done[static_cast<std::size_t>(store)][{record.order, record.targetId}] +=
            std::strtod(record.qtyPicked, nullptr);
}

double DoneOfLine(WarehouseTasks store, int order, std::int32_t line)
{
    const auto& done = The<Fulfilment>().done[static_cast<std::size_t>(store)];
    const auto found = done.find({order, line});
    return found == done.end() ? 0 : found->second;
}

std::map<std::int32_t, double> DoneOfLines(WarehouseTasks store, int order)
{
    const auto& done = The<Fulfilment>().done[static_cast<std::size_t>(store)];
    std::map<std::int32_t, double> lines;
    for (auto at = done.lower_bound({order, std::numeric_limits<std::int32_t>::min()});
         at != done.end() && at->first.first == order; ++at)
        lines.emplace(at->first.second, at->second);
    return lines;
}

std::shared_ptr<const TaskRecords> TasksOf(WarehouseTasks store, int order)
{
    const auto& byOrder = The<Fulfilment>().tasks[static_cast<std::size_t>(store)];
    const auto found = byOrder.find(order);
    return found == byOrder.end() ? nullptr : found->second;
}

void SetOrderFulfilment(int salesOrder, OrderFulfilment fulfilment)
{
    The<Fulfilment>().orders[salesOrder] = std::move(fulfilment);
}

const OrderFulfilment* OrderFulfilmentOf(int salesOrder)
{
    const auto& orders = The<Fulfilment>().orders;
    const auto found = orders.find(salesOrder);
    return found == orders.end() ? nullptr : &found->second;
}

int StoreContainer(ContainerInfo container)
{
    auto& fulfilment = The<Fulfilment>();
    if (!container.id)
        container.id = ++fulfilment.lastContainer;
    fulfilment.lastContainer = std::max(fulfilment.lastContainer, container.id);
    const auto [at, added] = fulfilment.containers.try_emplace(container.id, container);
    if (!added)
    {
        auto& ids = fulfilment.byOrder[at->second.salesOrder];
        if (at->second.salesOrder != container.salesOrder)
            ids.erase(std::find(ids.begin(), ids.end(), container.id));
        at->second = container;
    }
    auto& ids = fulfilment.byOrder[container.salesOrder];
    if (std::find(ids.begin(), ids.end(), container.id) == ids.end())
        ids.push_back(container.id);
    return container.id;
}

std::vector<ContainerInfo> ContainersOf(int salesOrder)
{
    const auto& fulfilment = The<Fulfilment>();
    std::vector<ContainerInfo> containers;
    if (const auto found = fulfilment.byOrder.find(salesOrder); found != fulfilment.byOrder.end())
        for (const int id : found->second)
            containers.push_back(fulfilment.containers.at(id));
    return containers;
}

int StoreShipping(ShippingInfoRecord record)
{
    auto& fulfilment = The<Fulfilment>();
    if (!record.id)
        record.id = ++fulfilment.lastShipping;
    for (ShippingLineRecord& line : record.lines)
        line.shipInfoId = record.id;
    const int id = record.id;
    fulfilment.shipping[record.transaction].push_back(std::move(record));
    return id;
}

const std::vector<ShippingInfoRecord>* ShippingOf(int transaction)
{
    const auto& shipping = The<Fulfilment>().shipping;
    const auto found = shipping.find(transaction);
    return found == shipping.end() ? nullptr : &found->second;
}

} // namespace standin
