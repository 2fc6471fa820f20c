// The fulfilment window lists the open sales orders: with the warehouse that each is picked from, whether the stock
// meets it and how far picking has got. It opens one order's lines with their stock per site and bin, picks and packs
// the order into two containers, ships it through the shipping product, which writes its shipment back, and shows
// the order's pick history and then the receive history of a purchase order, and prints the sales order's pick
// list. Last, part of another order is invoiced, and the list shows that order open only for the rest.

#include "standin/control/Fulfilment.h"
#include "runner/JsonReply.h"
#include "runner/Scenario.h"
#include "standin/control/Commands.h"
#include "standin/control/Inventory.h"
#include "standin/control/Lists.h"
#include "standin/control/Preferences.h"
#include "standin/control/Printing.h"
#include "standin/control/Transactions.h"
#include "tessara/inventory.h"

#include <boost/property_tree/json_parser.hpp>

#include <cctype>
#include <cstdio>
#include <sstream>

using namespace runner;
using namespace standin;

namespace {

using boost::property_tree::ptree;

// Takes one sales order from open through picked, packed and shipped, and asks for the window's
// JSON again after each stage so that the tables show what changed. Bridge calls store the tasks,
// containers and shipment, and the helpers here parse the replies into property trees and print
// them. The order of stages matters: containers are stored before they are handed to shipping, and
// the shipment is written before the shipping list is read. Quantities are given in hundredths, so
// FromCents(4000) is 40 pieces. A stock status other than 0, 1 or 2 is shown as not known.
const char* StockWords(const std::string& status)
{
    return status == "2" ? "all in stock" : status == "1" ? "partly" : status == "0" ? "none" : "not known";
}

// Fetches a new reply on each call, so the same table can be printed after every stage and
// compared. The property tree's get_child and get<std::string> throw when a member is absent, so a
// reply that lacks one breaks off here instead of printing an empty cell.
void ListOrders(const std::string& title)
{
    Say(title);
    std::vector<Texts> rows;
    const ptree document = JsonReply(BRIDGE(RefreshSalesOrdersList)(-1, 0));
    for (const auto& [key, order] : document.get_child("SalesOrderList"))
        rows.push_back({order.get<std::string>("SOOrderNum"), order.get<std::string>("Customer"),
                        order.get<std::string>("ItemsCount"), order.get<std::string>("Warehouse"),
                        StockWords(order.get<std::string>("StockStatus")), order.get<std::string>("SOStatus"),
                        order.get<std::string>("IsShipmentAvailable"), order.get<std::string>("InvoicedStatus"),
                        order.get<std::string>("Amount")});
    PrintTable({"Order", "Customer", "Lines", "Warehouse", "Stock", "Picking", "Shipped", "Invoiced", "Amount"}, rows);
}

// As a command argument carries it.
std::string PercentEncodedText(const std::string& text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    // Reads the bytes as unsigned, since a negative value would be outside what isalnum accepts
    // and would give a wrong table index after the shift. Letters, digits and three marks pass as
    // they are; other bytes become a percent sign and two hex digits, the high half first: '{' is
    // 0x7B and becomes %7B.
    for (const unsigned char c : text)
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.')
            encoded += static_cast<char>(c);
        else
            encoded += {'%', kHex[c >> 4], kHex[c & 15]};
    return encoded;
}

// Prints one row per order line. The nested sites and bins are folded into a single cell, in the
// form "site quantity (bin quantity), site quantity".
void ShowLines(ULONG order, const std::string& title)
{
    Say(title);
    std::vector<Texts> rows;
    const ptree document = JsonReply(BRIDGE(GetItemsFromSalesorder)(static_cast<int>(order), 1));
    for (const auto& [key, line] : document.get_child("ItemsList"))
    {
        std::string stock;
        for (const auto& [at, site] : line.get_child("ItemSiteInfo"))
        {
            // The comma goes in front of each site but the first, when the text is still empty.
            stock += (stock.empty() ? "" : ", ") + site.get<std::string>("SiteName") + " " +
                     site.get<std::string>("itemQty");
            // Bins are optional: get_child would throw for a site without them, while
            // get_child_optional gives an empty result and the loop is skipped. A bin uses the
            // same member names as a site.
            if (const auto bins = site.get_child_optional("ItemRsb"))
                for (const auto& [place, bin] : *bins)
                    stock += " (" + bin.get<std::string>("SiteName") + " " + bin.get<std::string>("itemQty") + ")";
        }
        rows.push_back({line.get<std::string>("ItemName"), line.get<std::string>("orderedQty"),
                        line.get<std::string>("itemSite"), line.get<std::string>("itemStatus"),
                        line.get<std::string>("QtyToPack"), line.get<std::string>("OpenPackTaskId"), stock});
    }
    PrintTable({"Item", "Ordered", "Site", "State", "To pack", "Pack task", "Stock"}, rows);
}

// The window's containers, as the array that it hands to the shipping product.
std::string ContainersOfOrder(ULONG order)
{
    const ptree document = JsonReply(BRIDGE(GetContainersDataForSalesOrder)(static_cast<int>(order)));
    ptree containers;
    for (const auto& [key, container] : document.get_child("ContainerList"))
        containers.push_back({"", container});
    std::ostringstream out;
    // The last argument turns indentation off, which keeps the text compact. A property tree holds
    // its values as text, so numbers from the reply are written out as quoted strings.
    boost::property_tree::write_json(out, containers, false);
    return out.str();
}

// Uses %g to drop trailing zeros: 40.0 gives "40" and 2.5 gives "2.5", where std::to_string would
// give "40.000000". It keeps six significant digits.
std::string QuantityText(double quantity)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", quantity);
    return text;
}

void PlayFulfilment()
{
    const int yard = FindInList(EdListTypeType::Sites, "Main yard");
    const int bay = FindInList(EdListTypeType::Sites, "Main yard:Bay 1");
    const int shed = FindInList(EdListTypeType::Sites, "North shed");
    const int stone = FindInList(EdListTypeType::Items, "Paving stone <40 cm");
    const int pergola = FindInList(EdListTypeType::Items, "Pergola kit");
    const int hotel = AddCustomer({.name = "Harbour Hotel", .shippingAddress = "Pier Road 2\nAlderbrook"});
    const int birch = FindInList(EdListTypeType::Names, "Birch & Bramble");
    // A lookup that gives 0 counts as not found, so the scenario stops here rather than build
    // orders on missing records.
    Require(yard && bay && shed && stone && pergola && birch,
            "the sample company's sites, paving stone, pergola kit and a customer");
    SetPref("MultiSite", true);
    // Puts 60 stones in the yard, in Bay 1, and one pergola kit in the shed. SO-21 wants 40 stones
    // and one kit, which this covers; SO-22 wants 80 stones, 20 more than there are.
    AddStock(stone, yard, BalType::FromCents(6000), bay);
    AddStock(pergola, shed, BalType::FromCents(100));

    const ULONG terrace =
        AddTransaction({.type = TViewType::SalesOrder,
                        .date = {2024, 3, 11},
                        .shipDate = {2024, 3, 18},
                        .number = "SO-21",
                        .name = hotel,
                        .amount = BalType::FromCents(184000),
                        .lines = {{.item = stone, .quantity = BalType::FromCents(4000), .site = yard},
                                  {.item = pergola, .quantity = BalType::FromCents(100), .site = shed}}});
    const ULONG patio = AddTransaction({.type = TViewType::SalesOrder,
                                        .date = {2024, 3, 12},
                                        .shipDate = {2024, 3, 20},
                                        .number = "SO-22",
                                        .name = birch,
                                        .amount = BalType::FromCents(96000),
                                        .lines = {{.item = stone,
                                                   .amount = BalType::FromCents(96000),
                                                   .quantity = BalType::FromCents(8000),
                                                   .site = yard}}});
    ListOrders("The open orders; SO-21 draws on two sites, SO-22 wants more stone than the yard holds:");

    // A copy of the lines, so later changes to the stored order do not alter the ids used below.
    const auto lines = FindTransaction(terrace, TViewType::SalesOrder)->lines;
    const auto order = static_cast<std::int32_t>(terrace);
    // The first record has -1 as its target and covers the order as a whole; the records after it
    // each name one line's id under the same task "1".
    StoreTask(WarehouseTasks::Pick, Task({.order = order, .taskType = 1, .targetId = -1}, "1"));
    // The two texts are the quantity picked and the quantity to pick: the stone gets 40 of 40 and
    // the kit 0 of 1.
    for (const TransactionLine& line : lines)
        StoreTask(WarehouseTasks::Pick,
                  Task({.order = order, .taskType = 1, .targetId = std::int32_t(line.id), .taskStatus = 30}, "1",
                       line.id == lines[0].id ? "40.000000" : "0.000000",
                       line.id == lines[0].id ? "40.000000" : "1.000000"));
    ListOrders("The picker has taken the stone of SO-21, not yet its pergola kit:");
    ShowLines(terrace, "SO-21, line by line, with the stock of each item in every site and bin:");

    // The picker takes the pergola kit, and the packer packs both into a crate and a pallet.
    const int pergolaLine = static_cast<int>(lines[1].id);
    // In the calls of this function the first argument is 1 for a pick, 4 for a pack and 2 for a
    // receipt, and the second is the task's number. This one reports 1 of 1 kits picked. It does
    // not replace the earlier record with 0 picked, as the count of the history further down
    // shows.
    Require(BRIDGE(SaveTaskDataToDB)(1, 1, order, pergolaLine, 30, 1, 1, "Ines", "From the shed", shed),
            "the pick of the pergola kit stored");
    std::string containers = "[{\"id\":0,\"name\":\"Crate\",\"height\":\"40\",\"width\":\"60\",\"length\":\"80\","
                             "\"uomDimension\":1,\"weight\":\"420\",\"uomWeight\":2,\"createdById\":1,"
                             "\"ModifiedDateStr\":\"2024-03-15\",\"siteId\":" +
                             std::to_string(yard) + ",\"soRecnum\":" + std::to_string(order) +
                             "},{\"id\":0,\"name\":\"Pallet\",\"height\":\"120\",\"width\":\"80\","
                             "\"length\":\"120\",\"uomDimension\":1,\"weight\":\"35\",\"uomWeight\":2,"
                             "\"createdById\":1,\"ModifiedDateStr\":\"2024-03-15\",\"siteId\":" +
                             std::to_string(shed) + ",\"soRecnum\":" + std::to_string(order) + "}]";
    // The crate belongs to the yard, where the stone is, and the pallet to the shed, where the kit
    // is; `soRecnum` ties both to SO-21. The text is a plain std::string because the call takes a
    // pointer to writable characters.
    Require(BRIDGE(SaveContainerInfoToDB)(containers.data()), "both containers stored");
    // Stores only the head of the pack task, with target -1 and no quantities. The lines are
    // listed before their own pack records follow, which is why the stone still shows as waiting.
    Require(BRIDGE(SaveTaskDataToDB)(4, 2, order, -1, 40, 0, 0, "Ines", "Two packages", yard), "the pack task stored");
    ShowLines(terrace, "Both lines are picked; the stone waits to be packed under pack task 2:");
    // Packs the same two lines, 40 of 40 and 1 of 1. The packer's name and note stay empty here
    // because the head record above carries them.
    Require(BRIDGE(SaveTaskDataToDB)(4, 2, order, static_cast<int>(lines[0].id), 30, 40, 40, "", "", yard) &&
                BRIDGE(SaveTaskDataToDB)(4, 2, order, pergolaLine, 30, 1, 1, "", "", shed),
            "the packed lines stored");

    // The shipping product buys the labels and reports the shipment back before its launch returns.
    OnCommand("morvw:launch_shiprush", [](const CArguments& arguments) -> LONG {
        Util::TString recNum;
        Util::TString packed;
        arguments.GetString("RecNum", recNum);
        arguments.GetString("ContainerJSON", packed);
        // Builds a list of name=value pairs joined by '&', so values must be percent-encoded: %2F
        // in the ship date is a slash. The container text is encoded for the same reason, as an
        // '&' or '=' in it would otherwise be read as a separator. PackageCount agrees with the
        // two tracking numbers and the two containers.
        std::string shipment = "recNum=" + std::string(recNum.c_str()) +
                               "&Carrier=UPS&ServiceType=Ground&rate=24.80&ShipDate=3%2F18%2F2024&PackageCount=2"
                               "&tracking1=1Z999AA10123456784&tracking2=1Z999AA10123456795&ContainerJSON=" +
                               PercentEncodedText(packed.c_str());
        // Runs while InvokeShippingManager is still waiting for its command, so the library is
        // entered a second time before the outer call has returned.
        BRIDGE(WriteToDBSOFW)(shipment.data());
        return 0;
    });
    // Read after both containers are stored, so that they are in the text, and kept in a variable
    // so that the pointer passed below stays valid during the call. The command handler must
    // already be registered by then.
    const std::string packedJson = ContainersOfOrder(terrace);
    BRIDGE(InvokeShippingManager)("UPS", order, yard, packedJson.c_str());
    Say("SO-21 is shipped, a package a container:");
    std::vector<Texts> packages;
    const ptree shipped = JsonReply(BRIDGE(GetShippingInfoList)(order));
    // A row per package: the shipment's carrier, service, cost and date are repeated beside each
    // container and tracking number.
    for (const auto& [key, record] : shipped.get_child("ShippingInfo"))
        for (const auto& [at, package] : record.get_child("ShippingInfoLineItems"))
            packages.push_back(
                {record.get<std::string>("carrier_name"), record.get<std::string>("carrier_service_name"),
                 record.get<std::string>("total_shipping_cost"), record.get<std::string>("modified_date_str"),
                 package.get<std::string>("container_id"), package.get<std::string>("tracking_id")});
    Require(packages.size() == 2, "two packages shipped");
    PrintTable({"Carrier", "Service", "Cost", "Shipped on", "Container", "Tracking"}, packages);
    ListOrders("The order list shows SO-21 shipped:");

    Say("The pick history of SO-21:");
    std::vector<Texts> history;
    // The last argument chooses the kind of log, 1 for picks here and 2 for receipts below.
    const ptree log = JsonReply(BRIDGE(GetPickReceiveActivityLog)(order, 1));
    for (const auto& [key, task] : log.get_child("PickReceiveList"))
        for (const auto& [at, line] : task.get_child("lineItems"))
            history.push_back({task.get<std::string>("OrderNum"), task.get<std::string>("CreatedBy"),
                               task.get<std::string>("PickerReceiverName"), line.get<std::string>("itemName"),
                               line.get<std::string>("qtyToPick"), line.get<std::string>("qtyPicked"),
                               line.get<std::string>("notes")});
    // Three and not two: the stone, the kit with 0 of 1 picked and the kit again with 1 of 1,
    // since each stored record keeps its own line in the log.
    Require(history.size() == 3, "three picked lines in the history");
    PrintTable({"Order", "Created by", "Picker", "Item", "To pick", "Picked", "Notes"}, history);

    // At the shed's dock the receiver takes in pergola kits against a purchase order.
    const int woodworks = AddVendor({.name = "Alder Woodworks"});
    const ULONG restock = AddTransaction(
        {.type = TViewType::PurchaseOrder,
         .date = {2024, 3, 14},
         .number = "PO-7",
         .name = woodworks,
         .lines = {
             {.item = pergola, .quantity = BalType::FromCents(600), .memo = "Cedar, flat-packed", .site = shed}}});
    const auto purchase = static_cast<std::int32_t>(restock);
    const int kitLine = static_cast<int>(FindTransaction(restock, TViewType::PurchaseOrder)->lines[0].id);
    // Stores the head first and then the line, as for packing; if the head fails, && leaves the
    // line out. The line reports 4 kits received of the 6 ordered, hence the note.
    Require(BRIDGE(SaveTaskDataToDB)(2, 7, purchase, -1, 30, 0, 0, "Ola", "Dock 2", shed) &&
                BRIDGE(SaveTaskDataToDB)(2, 7, purchase, kitLine, 30, 4, 6, "", "Two crates short", shed),
            "the receipt stored");
    Say("The receive history of PO-7:");
    // The vector is used again, so the three pick rows must go first: they would upset the count
    // below, and they have seven cells where these rows have eight.
    history.clear();
    const ptree received = JsonReply(BRIDGE(GetPickReceiveActivityLog)(purchase, 2));
    for (const auto& [key, task] : received.get_child("PickReceiveList"))
        for (const auto& [at, line] : task.get_child("lineItems"))
            history.push_back({task.get<std::string>("OrderNum"), task.get<std::string>("CreatedBy"),
                               task.get<std::string>("PickerReceiverName"), line.get<std::string>("itemName"),
                               line.get<std::string>("itemDesc"), line.get<std::string>("qtyToPick"),
                               line.get<std::string>("qtyPicked"), line.get<std::string>("notes")});
    Require(history.size() == 1, "one received line in the history");
    PrintTable({"Order", "Created by", "Receiver", "Item", "Description", "Expected", "Received", "Notes"}, history);

    // The window prints the order's pick list with the quantities that its lines are to be picked in.
    std::string pickList = "[{\"Item1\":" + std::to_string(order) + ",\"Item2\":{\"" + std::to_string(lines[0].id) +
                           "\":\"40\",\"" + std::to_string(lines[1].id) + "\":\"1\"}}]";
    // The text pairs the order's record number, `Item1`, with a map from line id to quantity,
    // `Item2`. Success is 0 here, unlike the storing calls above, whose result is tested as true.
    Require(BRIDGE(PrintPicklistAndPackingSlips)(1, pickList.data(), false) == 0, "the pick list printed");
    Say("The pick list of SO-21, as the host printed it:");
    std::vector<Texts> picked;
    // Joins each printed quantity to its order line by id to find the item's name. An id that
    // matches no line adds no row, so the count of two shows that both lines were printed.
    for (const PrintedForm& form : The<Printing>().printed)
        for (const auto& [lineId, quantity] : form.lineQuantities)
            for (const TransactionLine& line : lines)
                if (line.id == static_cast<ULONG>(lineId))
                    picked.push_back({FindTransaction(form.recNum)->number, std::to_string(form.code),
                                      InList<ItemRecord>(line.item).name, QuantityText(quantity)});
    Require(picked.size() == 2, "both lines on the pick list");
    PrintTable({"Order", "Template", "Item", "To pick"}, picked);

    // Leaves 80 - 30 = 50 stones open, which the yard's 60 cover, so an order that was short
    // before is now fully in stock without any new delivery.
    ChangeTransaction(patio, [](TransactionRecord& record) { record.lines[0].invoiced = BalType::FromCents(3000); });
    ListOrders("30 of the 80 stones of SO-22 are invoiced; the yard's 60 meet the rest, which is all that is open:");

    // Comes after the last listing, when no further reply is asked for.
    BRIDGE(CleanupSOFWDataModel)();
}

const Scenario kFulfilment("fulfilment", PlayFulfilment);

} // namespace
