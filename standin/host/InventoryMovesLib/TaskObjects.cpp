#include "platform/host/InventoryMovesLib/TaskObjects.h"
#include "platform/host/InventoryMovesLib/ContainerInfo.h"
#include "standin/control/Calls.h"
#include "standin/control/Fulfilment.h"

using namespace standin;

namespace {

bool Store(std::string_view call, TaskStore store, const TaskRecord& record)
{
    if (Fails(call, record.order, record.taskType, record.targetId))
        return false;
    StoreTask(store, record);
    return true;
}

bool Read(std::string_view call, TaskStore store, std::int32_t order, std::vector<TaskRecord>& records)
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
    return Store("PickObjMgrImpl::SetPickObject", TaskStore::Pick, record);
}

bool PickObjMgrImpl::GetPickObjects(std::int32_t order, std::int32_t, std::vector<TaskRecord>& records)
{
    return Read("PickObjMgrImpl::GetPickObjects", TaskStore::Pick, order, records);
}

bool ReceiveObjMgrImpl::SetReceiveObject(const TaskRecord& record)
{
    return Store("ReceiveObjMgrImpl::SetReceiveObject", TaskStore::Receive, record);
}

bool ReceiveObjMgrImpl::GetReceiveObjects(std::int32_t order, std::int32_t, std::vector<TaskRecord>& records)
{
    return Read("ReceiveObjMgrImpl::GetReceiveObjects", TaskStore::Receive, order, records);
}

bool PackObjMgrImpl::SetPackObject(const TaskRecord& record)
{
    return Store("PackObjMgrImpl::SetPackObject", TaskStore::Pack, record);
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
