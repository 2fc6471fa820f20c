#include "platform/host/InventoryMovesLib/TaskObjects.h"
#include "platform/host/InventoryMovesLib/ContainerInfo.h"
#include "standin/control/Calls.h"
#include "standin/control/Fulfilment.h"

#include <algorithm>
#include <iterator>

using namespace standin;

namespace {

// The store fills "created on" itself, whatever the record carries.
bool Store(std::string_view call, WarehouseTasks store, TaskRecord record)
{
    if (Fails(call, record.order, record.taskType, record.targetId))
        return false;
    std::fill(std::begin(record.createdOn), std::end(record.createdOn), '\0');
    StoreTask(store, record);
    return true;
}

bool Read(std::string_view call, WarehouseTasks store, std::int32_t order, std::vector<TaskRecord>& records)
{
    if (Fails(call, order))
        return false;
    if (const auto stored = TasksOf(store, order))
        records.insert(records.end(), stored->begin(), stored->end());
    return true;
}

} // namespace

bool PickObjMgrImpl::SetPickObject(const TaskRecord& record)
{
    return Store("PickObjMgrImpl::SetPickObject", WarehouseTasks::Pick, record);
}

bool PickObjMgrImpl::GetPickObjects(std::int32_t order, std::int32_t, std::vector<TaskRecord>& records)
{
    return Read("PickObjMgrImpl::GetPickObjects", WarehouseTasks::Pick, order, records);
}

bool ReceiveObjMgrImpl::SetReceiveObject(const TaskRecord& record)
{
    return Store("ReceiveObjMgrImpl::SetReceiveObject", WarehouseTasks::Receive, record);
}

bool ReceiveObjMgrImpl::GetReceiveObjects(std::int32_t order, std::int32_t, std::vector<TaskRecord>& records)
{
    return Read("ReceiveObjMgrImpl::GetReceiveObjects", WarehouseTasks::Receive, order, records);
}

bool PackObjMgrImpl::SetPackObject(const TaskRecord& record)
{
    return Store("PackObjMgrImpl::SetPackObject", WarehouseTasks::Pack, record);
}

bool ContainerInfoMgr::GetContainerInfo(std::int32_t salesOrder, std::int32_t selector,
                                        std::vector<ContainerInfo>& containers)
{
    if (Fails("ContainerInfoMgr::GetContainerInfo", salesOrder, selector))
        return false;
    for (const ContainerInfo& container : ContainersOf(salesOrder))
        containers.push_back(container);
    return true;
}

bool ContainerInfoMgr::SetContainerInfo(const ContainerInfo& container)
{
    if (Fails("ContainerInfoMgr::SetContainerInfo", container.id, container.salesOrder))
        return false;
    StoreContainer(container);
    return true;
}

bool PackObjectHelper::GetOpenPackTaskItems(std::int32_t order, std::int32_t, std::vector<TaskRecord>& records)
{
    return Read("PackObjectHelper::GetOpenPackTaskItems", WarehouseTasks::Pack, order, records);
}

bool PackObjectHelper::GetToPackQtyForTargets(std::int32_t order, std::int32_t, std::map<LONG, double>& toPack)
{
    if (Fails("PackObjectHelper::GetToPackQtyForTargets", order))
        return false;
    auto add = [&](WarehouseTasks store, double sign) {
        for (const auto& [line, done] : DoneOfLines(store, order))
            toPack[line] += sign * done;
    };
    add(WarehouseTasks::Pick, 1);
    add(WarehouseTasks::Pack, -1);
    return true;
}
