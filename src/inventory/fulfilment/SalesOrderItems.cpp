// One sales order's lines for the fulfilment window: each with its quantities in the line's unit, its fulfilment state,
// what is left to pack and the item's stock in every site and bin; and the bare list of the order's line ids.

#include "platform/host/EditListLib/EdList.h"
#include "platform/host/InventoryMovesLib/SalesOrderStatus.h"
#include "platform/host/InventoryMovesLib/TaskObjects.h"
#include "platform/host/ListsLib/BarcodeReader.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "src/foundation/Json.h"
#include "src/foundation/Log.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Transactions.h"
#include "src/inventory/fulfilment/Fulfilment.h"
#include "tessara/inventory.h"
#include "tessara/inventory/CWarehouseInventoryUtil.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

using boost::property_tree::ptree;
using namespace FulfilmentJson;

namespace {

// The host's codes: a line that is picked and waits to be packed, and a pack task that is open.
constexpr int kPickedStates[] = {kLinePicked, kLinePartlyPacked};
constexpr std::int16_t kOpenPackTask = 40;
// With multi-site off, AddLine looks for a pack task under this key, so only a task recorded for
// site -1 can match.
constexpr int kNoSite = -1;

// What one call reads once for all the order's lines.
struct OrderContext
{
    ULONG recNum = 0;
    // Borrowed: the shared pointer in GetItemsFromSalesorder keeps the order alive while its lines
    // are written.
    SOFW::SalesOrder* order = nullptr;
    CWarehouseInventoryUtil inventory;
    CSalesOrderStatus status;
    std::map<int, std::string> openPackTasks; // by site; the first task of a site wins
    // Filled by ReadPackWork and read with operator[], so a line id that is not in it counts as
    // zero.
    std::map<LONG, double> toPack;            // by line id
    bool barcodes = false;
    bool multiSite = false;
};

// In the line's unit, the sign reversed; a quantity that the host marks as blank counts as one.
double Converted(SOFW::SOLineItem& line, BalType quantity, bool blankIsOne)
{
    if (blankIsOne && (quantity.flags & BalType::kBlankQuantity))
        quantity = QntyCreate(1, 1, 0, 0);
    // For a line unit of 12 base units, a stored -24 converts to -2 and is returned as 2.
    return Bal2Double(BalNegate(ConvertQtyFromBaseUnitToRelatedUnit(quantity, line.GetCUnit())));
}

std::string SiteName(OrderContext& context, int site)
{
    return Text(context.inventory.GetSiteNameFromID(site));
}

void AddSiteStock(ptree& entry, OrderContext& context, const SOFW::Item* item)
{
    std::vector<SiteStock> sites;
    if (item)
        context.inventory.GetItemQtyAcrossAllSites(item->GetID(), sites);
    // A null item and an item without sites end alike: ItemSiteInfo is written as empty text, so
    // the key is present either way.
    if (sites.empty())
    {
        AppendText(entry, "ItemSiteInfo", "");
        return;
    }
    ptree& list = AppendChild(entry, "ItemSiteInfo");
    for (const SiteStock& site : sites)
    {
        ptree& shown = AppendChild(list);
        AppendText(shown, "SiteID", std::to_string(site.id));
        AppendText(shown, "SiteName", site.name);
        AppendText(shown, "IsActive", site.active ? "true" : "false");
        AppendText(shown, "itemQty", DoubleText(Bal2Double(site.quantity)));
        // A site without bins gets no ItemRsb key at all, unlike ItemSiteInfo above, so a reader
        // of the JSON must allow for its absence.
        if (site.bins.empty())
            continue;
        ptree& bins = AppendChild(shown, "ItemRsb");
        for (const RsbStock& bin : site.bins)
        {
            // Bin entries reuse the site's key names: SiteID and SiteName hold the bin's own id
            // and name here, and only SiteDesc is extra.
            ptree& binShown = AppendChild(bins);
            AppendText(binShown, "SiteID", std::to_string(bin.id));
            AppendText(binShown, "SiteName", bin.name);
            AppendText(binShown, "SiteDesc", bin.description);
            AppendText(binShown, "IsActive", bin.active ? "true" : "false");
            AppendText(binShown, "itemQty", DoubleText(Bal2Double(bin.quantity)));
        }
    }
}

// A line without an item is written with item id 0, nothing available, no barcode and no sites.
void AddLine(ptree& entry, OrderContext& context, SOFW::SOLineItem& line)
{
    SOFW::SalesOrder& order = *context.order;
    const auto item = line.GetItem();
    const int lineId = static_cast<int>(line.GetID());
    Util::TString itemName;
    Util::TString unitName;
    line.GetItemName(itemName);
    line.GetUnitName(unitName);
    AppendText(entry, "ItemName", itemName);
    AppendText(entry, "ItemUOM", unitName);
    AppendText(entry, "SoLineItemTargetID", std::to_string(lineId));
    AppendText(entry, "ItemID", std::to_string(item ? item->GetID() : 0));
    AppendText(entry, "ItemsDesc", line.GetDescription());
    AppendText(entry, "ItemBarCode", item && context.barcodes ? item->GetCItem().GetBarcode() : "");
    // Kept as the host gives it, because the status query below takes the ordered quantity before
    // any unit conversion or change of sign.
    const BalType ordered = line.GetOrderedQty();
    // The last argument decides how blanks read: the open and ordered quantities turn a blank into
    // one, while the quantity to fulfil and the invoiced quantity are converted as they stand.
    AppendText(entry, "toFulFillQty", DoubleText(Converted(line, line.GetToFulfillQty(), false)));
    AppendText(entry, "OpenQty", DoubleText(Converted(line, line.GetOpenQty(), true)));
    AppendText(entry, "orderedQty", DoubleText(Converted(line, ordered, true)));
    AppendText(entry, "InvoicedQty", DoubleText(Converted(line, line.GetInvoicedQty(), false)));
    AppendText(entry, "AvailableInventoryQty", DoubleText(item ? Bal2Double(item->GetAvailableQty()) : 0));
    AppendText(entry, "toFulFillAmount", DoubleText(Bal2Double(BalNegate(line.GetOpenAmt()))));
    AppendText(entry, "itemSite", SiteName(context, line.GetSOItemSiteRecnum()));
    AppendText(entry, "itemBin", SiteName(context, line.GetSOItemBinRecnum()));

    BalType fulfilled;
    int status = 0;
    // Uses the status object whose cache GetItemsFromSalesorder filled for this order before any
    // line was written. The status it returns decides whether the two packing fields below have
    // content.
    context.status.GetItemFulfilledQtyAndStatus(context.recNum, line.GetID(), ordered, fulfilled, status, false, true);
    AppendText(entry, "itemStatus", std::to_string(status));
    const bool picked =
        std::find(std::begin(kPickedStates), std::end(kPickedStates), status) != std::end(kPickedStates);
    // A line in neither picked state gets empty text. A picked line missing from the map gets
    // zero, which is also what picked lines show when the pack quantities could not be read.
    AppendText(entry, "QtyToPack", picked ? DoubleText(context.toPack[lineId]) : "");
    // Tasks are kept by site, so with multi-site on the line takes the open task of its own site;
    // lines at the same site share one task id.
    const int site = context.multiSite ? line.GetSOItemSiteRecnum() : kNoSite;
    const auto task = context.openPackTasks.find(site);
    AppendText(entry, "OpenPackTaskId", picked && task != context.openPackTasks.end() ? task->second : "");
    AddSiteStock(entry, context, item.get());

    // These values belong to the order and are repeated in each line's entry, so an entry can be
    // read without its parent.
    AppendText(entry, "CustomerJob", order.GetCustomerJobName());
    AppendText(entry, "TxnDate", DateText(order.GetOrderDate()));
    AppendText(entry, "ShipDate", DateText(order.GetShipDate()));
    AppendText(entry, "RecNum", std::to_string(context.recNum));
    AppendText(entry, "SoNum", order.GetSONumber());
}

// False when the quantities still to pack could not be read.
bool ReadPackWork(OrderContext& context)
{
    PackObjectHelper packing;
    std::vector<TaskRecord> records;
    const auto order = static_cast<std::int32_t>(context.recNum);
    // A failure here is tolerated: the task map stays empty and OpenPackTaskId is written blank.
    // Only the second query decides the function's result.
    if (packing.GetOpenPackTaskItems(order, -1, records))
        for (const TaskRecord& record : records)
            if (record.taskStatus == kOpenPackTask)
                context.openPackTasks.try_emplace(record.siteId, Field(record.taskId));
    return packing.GetToPackQtyForTargets(order, -1, context.toPack);
}

boost::shared_ptr<SOFW::SalesOrderList> WorksheetOrders()
{
    // Instance() hands back a reference and cannot report that there is no worksheet, so
    // HasInstance() is asked first and callers get null instead.
    return SOFW::Worksheet::HasInstance() ? SOFW::Worksheet::Instance().GetSalesOrderList() : nullptr;
}

} // namespace

// Answers with empty text when the order is not in the worksheet, but with JSON holding an empty
// ItemsList when the order is there without lines. The caller can tell the two apart.
char* GetItemsFromSalesorder(const int recNum, int regenerate)
{
    OrderContext context;
    context.recNum = static_cast<ULONG>(recNum);
    // Only the value 1 rebuilds the model; any other value reads the worksheet as it stands. The
    // rebuild must come before WorksheetOrders(), because it destroys the current worksheet.
    if (regenerate == 1)
        RegenerateSOFWDataModel(-1, -1, false);
    EdListRefreshList(GetItemSiteListPtr(), TimeStampType::Names);
    // Filled on the object that AddLine later queries through the context, so it has to happen
    // before the loop over the lines.
    context.status.fillPickReceiveObjectCache(context.recNum);
    const auto orders = WorksheetOrders();
    const auto order = orders ? orders->GetElement(context.recNum) : nullptr;
    if (!order)
        return LocalCopy("");
    context.order = order.get();
    const auto lines = order->GetSOLineItemList();
    // Neither case stops the listing. A failed read is logged, an empty map is reported, and the
    // lines are still written.
    if (!ReadPackWork(context))
        LogInfo("Couldn't get the GetToPackQtyForTargets map data.");
    else if (context.toPack.empty())
        VerifyInBridge(false, "Id_To_Qty_Map.size() > 0");
    const BarcodeReader* reader = BarcodeReader::GetInstance();
    // Read once here, so a missing reader simply leaves every ItemBarCode empty.
    context.barcodes = reader && reader->GetBarcodesAreOnPreference();
    const PrefsTag* preferences = PrefGetPrefHandle();
    context.multiSite = preferences && preferences->GetMultiSite();

    ptree root;
    if (!lines || !lines->GetCount())
        AppendText(root, "ItemsList", "");
    else
    {
        ptree& list = AppendChild(root, "ItemsList");
        // Each entry is created inside the list first and then filled in place by AddLine.
        for (auto at = lines->GetBegin(); at != lines->GetEnd(); ++at)
            AddLine(AppendChild(list), context, **at);
    }
    return LocalCopy(WriteJson(root, false));
}

// Takes the line ids from the worksheet when the order is there, and otherwise opens the stored
// transaction and reads them from it. Both ways feed the same list, so the JSON has one shape.
char* GetItemsRecnumListFromSalesorder(const int recNum, int regenerate)
{
    const auto id = static_cast<ULONG>(recNum);
    if (regenerate == 1)
        RegenerateSOFWDataModel(-1, -1, false);
    const auto orders = WorksheetOrders();
    // No order list at all is reported and ends the call; a list that merely lacks this order goes
    // on to the transaction below.
    if (!orders)
    {
        VerifyInBridge(false, "pSalesOrderList.get() != 0");
        return LocalCopy("");
    }
    ptree list;
    auto addLine = [&](ULONG lineId) { AppendText(AppendChild(list), "SoLineItemTargetID", std::to_string(lineId)); };
    const auto order = orders->GetElement(id);
    const auto lines = order ? order->GetSOLineItemList() : nullptr;
    // A line list that exists but is empty counts as an answer and gives no ids; only a null one
    // leads to the transaction.
    if (lines)
        for (auto at = lines->GetBegin(); at != lines->GetEnd(); ++at)
            addLine((*at)->GetID());
    else
    {
        LogInfo("GetItemsRecnumListFromSalesorder called for an SO that is not in the UI recency scope. Fetching "
                "from txn!");
        const auto transaction = CreateTransaction<CTransaction>(
            std::make_unique<TXNConfirm>(), [&](TXNConfirm* confirm, CTransaction** out) {
                return CTransaction::Create(id, confirm, out, FeatureType::Read, TViewType::SalesOrder, 0);
            });
        // A transaction that cannot be opened adds no ids, so the result is the same empty
        // ItemsRecNumList as for an order without lines.
        if (transaction && transaction->IsValid())
            for (int index = 0; index < transaction->GetLineCount(); ++index)
                if (const CTarget* line = transaction->GetLine(index))
                    addLine(line->GetLineId());
    }
    ptree root;
    // An empty list is written as empty text under the key, as GetItemsFromSalesorder does for
    // ItemsList.
    if (list.empty())
        AppendText(root, "ItemsRecNumList", "");
    else
        AppendChild(root, "ItemsRecNumList", std::move(list));
    return LocalCopy(WriteJson(root, false));
}
