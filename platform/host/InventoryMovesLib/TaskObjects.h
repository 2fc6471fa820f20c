#pragma once

// The stores of pick, receive and pack tasks, each made for the call that uses it.

#include "platform/host/InventoryMovesLib/PickReceiveData.h"
#include "platform/windows/Types.h"

#include <map>
#include <vector>

class PickObjMgrImpl
{
public:
    bool SetPickObject(const TaskRecord& record);
    // Adds the order's records in the order they were stored; `selector` is the store's, -1 for all.
    bool GetPickObjects(std::int32_t order, std::int32_t selector, std::vector<TaskRecord>& records);
};

class ReceiveObjMgrImpl
{
public:
    bool SetReceiveObject(const TaskRecord& record);
    bool GetReceiveObjects(std::int32_t order, std::int32_t selector, std::vector<TaskRecord>& records);
};

class PackObjMgrImpl
{
public:
    bool SetPackObject(const TaskRecord& record);
};

// What is left to pack of a sales order, from its pick and pack tasks.
class PackObjectHelper
{
public:
    // Adds the order's pack records, headers and lines, in the order they were stored; `selector` is the store's.
    bool GetOpenPackTaskItems(std::int32_t order, std::int32_t selector, std::vector<TaskRecord>& records);
    // For each line that something was picked of: what was picked and is not yet packed.
    bool GetToPackQtyForTargets(std::int32_t order, std::int32_t selector, std::map<LONG, double>& toPack);
};
