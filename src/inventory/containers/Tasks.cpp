// Pick, receive and pack task records, as the fulfilment windows hand them over.

#include "platform/host/InventoryMovesLib/TaskObjects.h"
#include "platform/host/SettingsLib/LoggedInUsers.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/inventory.h"

#include <cstdio>

namespace {

// A quantity as "%f" writes it; false when it does not fit the field with its terminator.
template <std::size_t Size>
bool PutQuantity(char (&field)[Size], double quantity)
{
    return CopyToBuffer(FixedDecimals(quantity, 6), field, Size);
}

} // namespace

bool SaveTaskDataToDB(int taskType, int taskId, int order, int targetId, short status, double quantityPicked,
                      double quantityToPick, const char* pickerName, const char* notes, int site)
{
    using namespace DMInventoryPickReceiveData;
    TaskRecord record; // every field that is not set here is zero
    record.order = order;
    record.taskType = static_cast<std::int16_t>(taskType);
    record.targetId = targetId;
    record.taskStatus = status;
    record.siteId = site;
    if (!PutQuantity(record.qtyPicked, quantityPicked) || !PutQuantity(record.qtyToPick, quantityToPick))
        return false;
    std::snprintf(record.taskId, sizeof record.taskId, "%d", taskId);
    std::snprintf(record.createdBy, sizeof record.createdBy, "%d", GetCurrentUserID());
    TruncateToBuffer(pickerName, record.pickerReceiverName, sizeof record.pickerReceiverName);
    TruncateToBuffer(notes, record.notes, sizeof record.notes);
    switch (taskType)
    {
    case kPickTask:
    case kBatchPickTask:
        return PickObjMgrImpl().SetPickObject(record);
    case kReceiveTask:
        return ReceiveObjMgrImpl().SetReceiveObject(record);
    case kPackTask:
        return PackObjMgrImpl().SetPackObject(record);
    default:
        return false;
    }
}
