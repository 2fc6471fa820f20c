// The history of an order's warehouse tasks: the pick tasks of a sales order or the receive tasks of a purchase order,
// each with who made it and when, and the lines it covers named from the order's own lines.

#include "platform/host/InventoryMovesLib/PurchaseOrderStatus.h"
#include "platform/host/InventoryMovesLib/SalesOrderStatus.h"
#include "platform/host/InventoryMovesLib/TaskObjects.h"
#include "platform/host/SettingsLib/LoggedInUsers.h"
#include "src/foundation/Json.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/Log.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Transactions.h"
#include "src/inventory/fulfilment/Fulfilment.h"
#include "tessara/inventory.h"

#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>
#include <vector>

using boost::property_tree::ptree;
using namespace FulfilmentJson;

namespace {

enum TaskKind : int
{
    kSalesOrderPicks = 1,
    kPurchaseOrderReceipts = 2,
};

using Records = std::vector<TaskRecord>;

// Line records in these states are left out of the history.
bool Listed(std::int16_t status)
{
    return status != 0 && status != 1 && status != 20 && status != 40 && status != 50;
}

// The item's qualified name and the description of each of the order's lines, by line id.
struct LineNames
{
    std::string item;
    std::string description;
};

bool Fetch(int kind, std::int32_t recNum, Records& records)
{
    switch (kind)
    {
    case kSalesOrderPicks:
        return PickObjMgrImpl().GetPickObjects(recNum, -1, records);
    case kPurchaseOrderReceipts:
        return ReceiveObjMgrImpl().GetReceiveObjects(recNum, -1, records);
    default:
        return false;
    }
}

OpenedTransaction<> OpenOrder(int kind, ULONG recNum)
{
    OpenedTransaction<> order;
    if (kind == kSalesOrderPicks)
        order.Reset(CSalesOrderStatus().OpenTransaction(recNum, TViewType::SalesOrder));
    else
        order.Reset(CPurchaseOrderStatus().OpenTransaction(recNum, TViewType::PurchaseOrder));
    return order;
}

// Index 0 is the order's main target; its lines follow, up to and including the count, until one is missing. Where
// two targets carry one id, the first names it.
std::unordered_map<ULONG, LineNames> NameLines(CTransaction* order)
{
    std::unordered_map<ULONG, LineNames> names;
    TransTag* targets = order ? order->GetTEditHandle()->trans : nullptr;
    if (!targets)
        return names;
    const int count = order->GetLineCount();
    for (int index = 1; index <= count; ++index)
    {
        const TargType* target = targets->GetTargetByIndex(index);
        if (!target)
            break;
        names.try_emplace(target->GetTargetId(),
                          LineNames{target->GetItem().GetQualifiedName(), Text(target->GetStrMemo())});
    }
    return names;
}

// A creator that is not a number within an int names nobody.
std::string CreatorName(const TaskRecord& header)
{
    const auto id = LeadingNumber(Field(header.createdBy));
    if (!id || *id < std::numeric_limits<int>::min() || *id > std::numeric_limits<int>::max())
        return "";
    return Text(MorvGetUserName(static_cast<unsigned short>(*id), UserSearchMode::ById));
}

void AddLines(ptree& header, const std::vector<const TaskRecord*>* lines,
              const std::unordered_map<ULONG, LineNames>& names)
{
    if (!lines)
    {
        AppendText(header, "lineItems", "");
        return;
    }
    ptree& list = AppendChild(header, "lineItems");
    for (const TaskRecord* line : *lines)
    {
        const auto named = names.find(static_cast<ULONG>(line->targetId));
        ptree& entry = AppendChild(list);
        AppendText(entry, "itemName", named == names.end() ? "" : named->second.item);
        AppendText(entry, "itemDesc", named == names.end() ? "" : named->second.description);
        AppendText(entry, "qtyToPick", Field(line->qtyToPick));
        AppendText(entry, "qtyPicked", Field(line->qtyPicked));
        AppendText(entry, "notes", Field(line->notes));
    }
}

} // namespace

char* GetPickReceiveActivityLog(int recNum, int kind)
{
    Records records;
    const bool fetched = Fetch(kind, recNum, records);
    std::vector<const TaskRecord*> headers;
    // The line records of each task, grouped once by the task's id (exact, case and all).
    std::unordered_map<std::string, std::vector<const TaskRecord*>> linesByTask;
    bool anyLine = false;
    for (const TaskRecord& record : records)
        if (record.targetId == DMInventoryPickReceiveData::kTaskHeader)
            headers.push_back(&record);
        else if (Listed(record.taskStatus))
        {
            linesByTask[Field(record.taskId)].push_back(&record);
            anyLine = true;
        }
    if (!fetched)
        return LocalCopy("");
    if (headers.empty())
    {
        VerifyInBridge(false, "!CreatedMasterList.empty()");
        return LocalCopy("");
    }

    const OpenedTransaction<> order = OpenOrder(kind, static_cast<ULONG>(recNum));
    const auto names = NameLines(order.Get());
    const std::string orderNumber = order ? Text(order->GetDocNumber()) : "";
    ptree root;
    ptree& list = AppendChild(root, "PickReceiveList");
    for (const TaskRecord* header : headers)
    {
        ptree& entry = AppendChild(list);
        AppendText(entry, "CreatedOn", Field(header->createdOn));
        AppendText(entry, "OrderNum", orderNumber);
        AppendText(entry, "CreatedBy", CreatorName(*header));
        AppendText(entry, "Notes", Field(header->notes));
        AppendText(entry, "taskType", std::to_string(header->taskType));
        AppendText(entry, "taskStatus", std::to_string(header->taskStatus));
        // Written for every header as soon as the order has any listed line, whichever task it belongs to.
        if (anyLine)
            AppendText(entry, "PickerReceiverName", Field(header->pickerReceiverName));
        const auto lines = linesByTask.find(Field(header->taskId));
        AddLines(entry, lines == linesByTask.end() ? nullptr : &lines->second, names);
    }
    return LocalCopy(WriteJson(root, false));
}

char* GetUserNameForID(unsigned short userId)
{
    return LocalCopy(MorvGetUserName(userId, UserSearchMode::ById));
}
