/*
 * Turns purchase orders into single-line JSON. The header list walks the open orders, while the
 * three line queries share OrderLines, which finds the order, gives each line its TargetID and
 * lets a passed function add more fields. Each result is an object with one named child, and the
 * property tree writes every value as a quoted string, numbers included. The orders are only read.
 */
#include "platform/host/FeatureServicesLib/PurchaseOrderDM.h"

#include "standin/control/Calls.h"
#include "standin/control/Clock.h"
#include "standin/control/Inventory.h"
#include "standin/control/Lists.h"
#include "standin/host/TxnModelLib/TransactionStore.h"

#include <boost/property_tree/json_parser.hpp>

#include <sstream>

using boost::property_tree::ptree;
using namespace standin;

namespace {

std::string Compact(const ptree& tree)
{
    std::ostringstream text;
    boost::property_tree::write_json(text, tree, false);
    return text.str();
}

std::string NameOf(EdListTypeType list, int recNum)
{
    // Record number 0 stands for no entry and is not looked up; it gives an empty name, as does a
    // number missing from the list.
    const EdListEntry* entry = recNum ? ListStore::Of(list).Find(recNum) : nullptr;
    return entry ? entry->qualifiedName : "";
}

std::string Quantity(const BalType& quantity)
{
    std::ostringstream text;
    // Default stream format: 2.50 comes out as "2.5", and at most six significant digits are kept.
    text << Bal2Double(quantity);
    return text.str();
}

// The order's lines, each as `fill` makes it, under `key`; an order that is not there has none.
template <class Fill>
std::string OrderLines(ULONG recNum, const char* key, bool openOnly, const Fill& fill)
{
    ptree lines;
    // With openOnly set, a closed order gives the same empty result as one that does not exist.
    if (const auto order = FindTransaction(recNum, TViewType::PurchaseOrder); order && (!openOnly || order->IsOpen()))
        for (const TransactionLine& line : order->lines)
        {
            ptree row;
            row.put("TargetID", std::to_string(line.id));
            fill(line, row);
            // Children with empty keys are what the JSON writer turns into an array.
            lines.push_back({"", row});
        }
    ptree root;
    root.add_child(key, lines);
    return Compact(root);
}

// Where the line says, else the first bin of its site that holds the item.
int PreferredBin(const TransactionLine& line)
{
    if (line.bin)
        return line.bin;
    // A line without an item has no bins to search. The result is 0 when no bin is found, and the
    // JSON then carries "0" as BinID.
    const RsbBalances* bins = line.item ? BinStockAt(line.item, line.site) : nullptr;
    return bins && !bins->empty() ? bins->begin()->first : 0;
}

} // namespace

namespace POFW {

PurchaseOrderDM::PurchaseOrderDM()
{
    standin::Note("POFW::PurchaseOrderDM::PurchaseOrderDM");
}

PurchaseOrdersListMgr& PurchaseOrdersListMgr::Instance()
{
    static PurchaseOrdersListMgr instance;
    return instance;
}

std::string PurchaseOrdersListMgr::SerializeOpenPurchaseOrderHeaders()
{
    Record("POFW::PurchaseOrdersListMgr::SerializeOpenPurchaseOrderHeaders");
    ptree orders;
    for (const TransactionRecord* order : TransactionsOfType(TViewType::PurchaseOrder))
    {
        // Closed orders are left out altogether, not marked.
        if (!order->IsOpen())
            continue;
        ptree row;
        row.put("RecNum", std::to_string(order->recNum));
        row.put("Number", order->number);
        row.put("Vendor", NameOf(EdListTypeType::Names, order->name));
        row.put("Date", IsoText(order->date));
        orders.push_back({"", row});
    }
    ptree root;
    root.add_child("PurchaseOrders", orders);
    return Compact(root);
}

std::string PurchaseOrdersListMgr::SerializePurchaseOrderLineItems(int recNum)
{
    Record("POFW::PurchaseOrdersListMgr::SerializePurchaseOrderLineItems", recNum);
    return OrderLines(static_cast<ULONG>(recNum), "LineItems", false, [](const TransactionLine& line, ptree& row) {
        row.put("Item", NameOf(EdListTypeType::Items, line.item));
        row.put("Qty", Quantity(line.quantity));
        // Both a line without a unit and a unit that can't be found give an empty text.
        row.put("Unit", line.unit && FindUnit(line.unit) ? FindUnit(line.unit)->name : "");
        row.put("Site", NameOf(EdListTypeType::Sites, line.site));
    });
}

std::string PurchaseOrdersListMgr::SerializePurchaseOrderLineItemsRecNum(int recNum, bool openOnly)
{
    Record("POFW::PurchaseOrdersListMgr::SerializePurchaseOrderLineItemsRecNum", recNum, openOnly);
    // The function adds nothing, so each row holds only its TargetID.
    return OrderLines(static_cast<ULONG>(recNum), "LineItemRecNums", openOnly, [](const TransactionLine&, ptree&) {});
}

std::string PurchaseOrdersListMgr::GetPreferredBinForItemsInPO(int recNum)
{
    Record("POFW::PurchaseOrdersListMgr::GetPreferredBinForItemsInPO", recNum);
    return OrderLines(static_cast<ULONG>(recNum), "PreferredBins", false, [](const TransactionLine& line, ptree& row) {
        row.put("BinID", std::to_string(PreferredBin(line)));
    });
}

} // namespace POFW
