/*
 * Builds the JSON list of sales orders, each with its customer, dates, amount, statuses, warehouse
 * and stock state. RefreshSalesOrdersList regenerates the data model first, then walks the new
 * worksheet's orders and has AddOrder fill one entry for each. AddOrder leaves the warehouse,
 * stock and fulfilment state to GetSalesOrderWarehouseName, which derives all three in one pass
 * over the order's lines. Stock is folded line by line through NextStockStatus, so the running
 * status carries the result of the earlier lines.
 */
#include "platform/host/EditListLib/EdList.h"
#include "platform/host/InventoryMovesLib/SalesOrderStatus.h"
#include "platform/host/InventoryMovesLib/ShippingInfo.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "src/foundation/Json.h"
#include "src/foundation/ReturnedText.h"
#include "src/inventory/fulfilment/Fulfilment.h"
#include "tessara/inventory.h"
#include "tessara/inventory/CWarehouseInventoryUtil.h"

#include <map>

using boost::property_tree::ptree;
using namespace FulfilmentJson;

namespace {

// Besides being output, this text marks in GetSalesOrderWarehouseName that no line has been looked
// at yet.
constexpr const char* kNoWarehouse = "NO_WAREHOUSE_ASSIGNED";
constexpr const char* kSeveralWarehouses = "Multiple";

// The numbers are written to the JSON as StockStatus, so they are part of what the window reads.
// Their order matters too: NextStockStatus relies on both kAllInStock and kStockUnknown being
// above kSomeInStock.
enum StockStatus : int
{
    kNoneInStock = 0,
    kSomeInStock = 1,
    kAllInStock = 2,
    kStockUnknown = 4,
};

bool Same(const Util::TString& left, const Util::TString& right)
{
    return Util::CompareStrings(left.c_str(), right.c_str(), Util::CaseSensitive) == 0;
}

// What the line still needs, in its own unit and above zero; a blank quantity counts as one.
double NeededQuantity(SOFW::SOLineItem& line)
{
    BalType open = line.GetOpenQty();
    if (open.flags & BalType::kBlankQuantity)
        open = QntyCreate(1, 1, 0, 0);
    return Bal2Double(BalNegate(ConvertQtyFromBaseUnitToRelatedUnit(open, line.GetCUnit())));
}

// Folds one line into the status of the lines before it, starting from kStockUnknown. Two lines
// needing 5 each, with 10 and then 0 available, go 4, 2, 1; in the opposite order they go 4, 0, 1.
// Both end as partly in stock.
int NextStockStatus(int status, double available, double needed)
{
    // Tested before the check for no stock, so a line that needs 0 with 0 available counts as
    // covered.
    if (available >= needed)
        return status > kSomeInStock ? kAllInStock : kSomeInStock;
    if (available <= 0)
        return status == kSomeInStock || status == kAllInStock ? kSomeInStock : kNoneInStock;
    // Some stock, but less than needed, makes the order partial whatever the earlier lines gave.
    return kSomeInStock;
}

// The entry is made in place in the list, whose elements the property tree would otherwise copy whole.
void AddOrder(ptree& entry, SOFW::SalesOrder& order, ShippingInfoMgr* shipping)
{
    const ULONG recNum = order.GetID();
    CSalesOrderStatus status;
    const auto lines = order.GetSOLineItemList();
    AppendText(entry, "Customer", order.GetCustomerJobName());
    AppendText(entry, "OrderedOnstr", DateText(order.GetOrderDate()));
    AppendText(entry, "shipBystr", DateText(order.GetShipDate()));
    AppendText(entry, "RecNum", std::to_string(recNum));
    // Without a shipping manager the answer is "false", not an error.
    AppendText(entry, "IsShipmentAvailable",
               shipping && shipping->IsShippingInfoExistForTxn(static_cast<std::int32_t>(recNum)) ? "true" : "false");
    AppendText(entry, "SOOrderNum", order.GetSONumber());
    AppendText(entry, "FulfillableStatus", std::to_string(order.GetFulfillableStatus()));
    AppendText(entry, "FulfillableStatusStr", order.GetFulfillableStatusStr());
    AppendText(entry, "InvoicedStatus", std::to_string(order.GetInvoicedStatus()));
    AppendText(entry, "Amount", DoubleText(Bal2Double(BalNegate(order.GetOpenAmt()))));
    AppendText(entry, "Zip", "");
    status.fillPickReceiveObjectCache(recNum);
    Util::TString warehouse;
    int stockStatus = kStockUnknown;
    int orderStatus = 0;
    // Sets all three outputs itself before anything else, so the starting values above do not
    // affect the result.
    GetSalesOrderWarehouseName(recNum, lines, warehouse, stockStatus, orderStatus);
    AppendText(entry, "SOStatus", std::to_string(orderStatus));
    AppendText(entry, "ItemsCount", std::to_string(lines ? lines->GetCount() : 0));
    AppendText(entry, "Warehouse", warehouse);
    AppendText(entry, "StockStatus", std::to_string(stockStatus));
    AppendText(entry, "ShippingAddress", order.GetShipToAddress());
    AppendText(entry, "ShortShipToAddress", order.GetShortShipToAddress());
}

} // namespace

// Month, day and full year without leading zeros: 3 July 2024 gives "7-3-2024".
void FormatDateString(const DateType32& date, std::string& out)
{
    out = std::to_string(date.GetMonth()) + "-" + std::to_string(date.GetDay()) + "-" +
          std::to_string(date.GetFullYear());
}

void GetSalesOrderWarehouseName(ULONG recNum, boost::shared_ptr<SOFW::SOLineItemList> lines, Util::TString& warehouse,
                                int& stockStatus, int& orderStatus)
{
    // Set before the loop, so an order with null or empty lines keeps the no-warehouse text and
    // the unknown stock status. Its order status is still asked for, with an empty map.
    orderStatus = 0;
    stockStatus = kStockUnknown;
    warehouse = kNoWarehouse;
    CWarehouseInventoryUtil inventory;
    CSalesOrderStatus status;
    std::map<ULONG, BalType> ordered;
    const PrefsTag* preferences = PrefGetPrefHandle();
    const bool multiSite = preferences && preferences->GetMultiSite();
    const Util::TString noWarehouse = kNoWarehouse;

    if (lines)
        for (auto at = lines->GetBegin(); at != lines->GetEnd(); ++at)
        {
            SOFW::SOLineItem& line = **at;
            const int site = line.GetSOItemSiteRecnum();
            const Util::TString siteName = multiSite ? inventory.GetSiteNameFromID(site) : Util::TString();
            // The first line replaces the marker, even with an empty name. After that, East and
            // East stay East, East and West become "Multiple", and a line without a site name
            // changes nothing.
            if (Same(warehouse, noWarehouse))
                warehouse = siteName;
            else if (!siteName.IsEmpty() && !Same(siteName, warehouse))
                warehouse = kSeveralWarehouses;

            const double needed = NeededQuantity(line);
            const auto item = line.GetItem();
            double available = 0;
            // With multi-site off the item's overall availability counts; with it on, only the
            // stock at the line's own site. A line without an item has zero available.
            if (item && !multiSite)
                available = Bal2Double(item->GetAvailableQty());
            else if (item && !warehouse.IsEmpty())
                available = Bal2Double(inventory.GetStockInSiteForLineItem(item->GetID(), site));
            stockStatus = NextStockStatus(stockStatus, available, needed);
            // Runs after the fold and overrides it: while no line so far has a named site, the
            // status goes back to unknown.
            if (multiSite && warehouse.IsEmpty())
                stockStatus = kStockUnknown;
            // Gathered by line id during the loop because the fulfilment status is worked out for
            // the order as a whole.
            ordered[line.GetID()] = line.GetOrderedQty();
        }
    orderStatus = status.GetOrderFulfillmentStatus(recNum, ordered);
}

char* RefreshSalesOrdersList(int scope, int unused)
{
    // Must come before the order list is fetched, since regeneration destroys the worksheet that
    // holds it.
    RegenerateSOFWDataModel(scope, unused, false);
    EdListRefreshList(GetItemSiteListPtr(), TimeStampType::Names);
    ShippingInfoMgr* shipping = ShippingInfoMgr::GetInstance();
    const auto orders = SOFW::Worksheet::Instance().GetSalesOrderList();
    // A missing list gives empty text; a list without orders still gives JSON with the
    // SalesOrderList key.
    if (!orders)
    {
        VerifyInBridge(false, "pSalesOrderList.get() != 0");
        return LocalCopy("");
    }
    ptree list;
    for (auto at = orders->GetBegin(); at != orders->GetEnd(); ++at)
        AddOrder(AppendChild(list), **at, shipping);
    ptree root;
    AppendChild(root, "SalesOrderList", std::move(list));
    return LocalCopy(WriteJson(root, false));
}
