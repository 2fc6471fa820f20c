#pragma once

// The warehouse's work on orders, as the host's inventory-movements library keeps it: pick, receive and pack tasks
// and shipping records, each kept by the order that it belongs to and looked up by it.
//
//     StoreTask(WarehouseTasks::Pick, Task({.order = 5, .taskType = kPickTask, .targetId = 51}, "7", "2.000000"));
//
// Packing containers are kept beside them, by sales order, for the container exports; and, also by sales order, what
// the host keeps of an order's fulfilment of its own:
//
//     SetOrderFulfilment(5, {.fulfillableText = "Ready to pick", .status = 3});

#include "platform/host/InventoryMovesLib/ContainerInfo.h"
#include "platform/host/InventoryMovesLib/PickReceiveData.h"
#include "platform/host/InventoryMovesLib/ShippingInfo.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace standin {

using TaskRecords = std::vector<TaskRecord>;

// The lists of warehouse tasks; each keeps its records by the order they belong to.
enum class WarehouseTasks
{
    Pick,
    Receive,
    Pack,
};

// A task record with its texts; each must fit its field.
TaskRecord Task(TaskRecord record, const std::string& taskId, const std::string& qtyPicked = "",
                const std::string& qtyToPick = "");

// Appends the record to its order's tasks, "created on" as the record carries it; one that carries none is stamped with
// the clock's day, as the host's store stamps every record that the bridge saves.
void StoreTask(WarehouseTasks store, TaskRecord record);
// In the order they were stored; null when the order has none. A reader may keep what it was given.
std::shared_ptr<const TaskRecords> TasksOf(WarehouseTasks store, int order);
// What the line records of the order's tasks in the store give as done of one line, their quantities picked (or
// packed) added up; 0 when it has none.
double DoneOfLine(WarehouseTasks store, int order, std::int32_t line);
// The same for every line of the order that has a line record, by line.
std::map<std::int32_t, double> DoneOfLines(WarehouseTasks store, int order);

// Gives a new container the next number; one with a number that is kept replaces it, in its place.
int StoreContainer(ContainerInfo container);
// In the order they were first stored; empty when the order has none.
std::vector<ContainerInfo> ContainersOf(int salesOrder);

// Gives the record a number when it has none, and the lines that number; gives the number.
int StoreShipping(ShippingInfoRecord record);
// Null when the transaction has none.
const std::vector<ShippingInfoRecord>* ShippingOf(int transaction);

// What the host keeps of a sales order for the fulfilment worksheet beside the transaction and its tasks. Each part is
// kept only where the order has one of its own; where it has none, the host works it out afresh: the fulfillable state
// (0 to 2) from the stock of the order's lines, its text from that state, the invoiced state (0 to 2) from what of the
// lines is invoiced, the short ship-to address from the first line of the customer's shipping address, and the status
// from the order's pick tasks (0 to 2). The codes may be any of the host's.
struct OrderFulfilment
{
    std::optional<std::string> fulfillableText;
    std::optional<std::string> shortShipToAddress;
    std::optional<int> status; // the host's order fulfilment status
    std::optional<int> fulfillableStatus;
    std::optional<int> invoicedStatus;
};

// Replaces what was kept for the sales order.
void SetOrderFulfilment(int salesOrder, OrderFulfilment fulfilment);
// Null when nothing is kept for the order.
const OrderFulfilment* OrderFulfilmentOf(int salesOrder);

// Forgets every task, container, shipping record and order's fulfilment, and their numbering, for a fresh company.
void ClearFulfilment();

// Copies a text into a fixed field; false, leaving the field as it was, when it does not fit.
template <std::size_t Size>
bool PutText(char (&field)[Size], const std::string& text)
{
    if (text.size() >= Size)
        return false;
    text.copy(field, text.size());
    field[text.size()] = '\0';
    return true;
}

} // namespace standin
