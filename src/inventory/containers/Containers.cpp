// Packing containers and shipping records, between the fulfilment windows' JSON and the host's stores.

#include "platform/host/InventoryMovesLib/ContainerInfo.h"
#include "platform/host/InventoryMovesLib/ShippingInfo.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/ReturnedText.h"
#include "src/inventory/fulfilment/Fulfilment.h"
#include "tessara/inventory.h"
#include "tessara/inventory/CWarehouseInventoryUtil.h"

#include <cstring>
#include <stdexcept>
#include <string>

using boost::property_tree::ptree;
using FulfilmentJson::Field;

namespace {

constexpr int kUnassigned = -1;

// A text longer than its field makes the container malformed.
template <std::size_t Size>
void Fill(char (&field)[Size], const std::string& text)
{
    // The exception ends the whole save: SaveContainerInfoToDB catches it around its loop, so
    // neither this container nor those after it are stored.
    if (!CopyToBuffer(text, field, Size))
        throw std::length_error("the text does not fit its field");
}

// Each key is required: a get without a default throws when the key is missing or its value does
// not convert. ContainerEntry writes no uomWeight, createdById or soRecnum, so an entry taken from
// the listing needs these added before it can be saved.
ContainerInfo ReadContainer(const ptree& entry)
{
    ContainerInfo container;
    container.id = entry.get<std::int32_t>("id");
    Fill(container.name, entry.get<std::string>("name"));
    Fill(container.height, entry.get<std::string>("height"));
    Fill(container.width, entry.get<std::string>("width"));
    Fill(container.length, entry.get<std::string>("length"));
    container.uomDimension = static_cast<std::int16_t>(entry.get<int>("uomDimension"));
    Fill(container.weight, entry.get<std::string>("weight"));
    container.uomWeight = static_cast<std::int16_t>(entry.get<int>("uomWeight"));
    // Read as a number first, so that text which is not a number is rejected, then stored as
    // digits because the record's field is a character array: 42 becomes "42".
    Fill(container.createdBy, std::to_string(entry.get<std::int32_t>("createdById")));
    Fill(container.modifiedDate, entry.get<std::string>("ModifiedDateStr"));
    container.siteId = entry.get<std::int32_t>("siteId");
    container.salesOrder = entry.get<std::int32_t>("soRecnum");
    return container;
}

ptree ContainerEntry(const ContainerInfo& container, CWarehouseInventoryUtil& inventory)
{
    ptree entry;
    entry.put("id", container.id);
    entry.put("name", Field(container.name));
    entry.put("length", Field(container.length));
    entry.put("width", Field(container.width));
    entry.put("height", Field(container.height));
    entry.put("weight", Field(container.weight));
    entry.put("uomDimension", container.uomDimension);
    entry.put("ModifiedDateStr", Field(container.modifiedDate));
    entry.put("siteId", container.siteId);
    // Site -1 gets a fixed word instead of a lookup. The name's pointer is used only within this
    // statement, where put copies the text.
    entry.put("siteName",
              container.siteId == kUnassigned ? "Unassigned" : inventory.GetSiteNameFromID(container.siteId).c_str());
    return entry;
}

ptree ShippingEntry(const ShippingInfoRecord& record)
{
    ptree lines;
    for (const ShippingLineRecord& line : record.lines)
    {
        ptree entry;
        entry.put("shipinfo_id", line.shipInfoId);
        entry.put("container_id", line.containerId);
        entry.put("tracking_id", Field(line.trackingId));
        entry.put("shipping_cost", Field(line.shippingCost));
        // The empty key makes each line an array element.
        AppendChild(lines, "", std::move(entry));
    }
    ptree entry;
    entry.put("shipinfo_id", record.id);
    entry.put("transaction_id", record.transaction);
    entry.put("carrier_name", Field(record.carrierName));
    entry.put("carrier_service_name", Field(record.carrierServiceName));
    entry.put("total_shipping_cost", Field(record.totalShippingCost));
    entry.put("modified_date_str", Field(record.modifiedDate));
    entry.put("site_id", record.siteId);
    AppendChild(entry, "ShippingInfoLineItems", std::move(lines));
    return entry;
}

} // namespace

// A failed fetch gives an empty text, while a successful fetch without containers still gives JSON
// with a ContainerList, so callers can tell the two apart.
char* GetContainersDataForSalesOrder(int salesOrder)
{
    std::vector<ContainerInfo> containers;
    if (!ContainerInfoMgr().GetContainerInfo(salesOrder, -1, containers))
        return LocalCopy("");
    // One helper serves the site lookups of the whole listing.
    CWarehouseInventoryUtil inventory;
    ptree list;
    for (const ContainerInfo& container : containers)
        AppendChild(list, "", ContainerEntry(container, inventory));
    ptree root;
    AppendChild(root, "ContainerList", std::move(list));
    return LocalCopy(WriteJson(root, false));
}

// True only when the JSON was read to its end, held at least one container and each one was
// stored. False does not mean that nothing was stored: containers ahead of a malformed entry have
// already gone to the host.
bool SaveContainerInfoToDB(char* json)
{
    bool stored = false;
    const bool read = Guarded(Complaint("SaveContainerInfoToDB: JSON Parse error"), [&] {
        const ptree containers = ReadJson(json);
        ContainerInfoMgr store;
        bool every = true;
        for (const auto& [key, entry] : containers)
        {
            // The store call stands to the left of && so that one refusal does not stop the later
            // containers from being stored. With results true, false, true, the flag goes true,
            // false, false.
            every = store.SetContainerInfo(ReadContainer(entry)) && every;
            // Set inside the loop, so an empty list leaves it false.
            stored = every;
        }
    });
    return read && stored;
}

char* GetShippingInfoList(int salesOrder)
{
    std::vector<ShippingInfoRecord> records;
    // Without a manager, or with no records found, the answer is still JSON with a ShippingInfo
    // entry, unlike the empty text that GetContainersDataForSalesOrder gives on failure.
    if (ShippingInfoMgr* shipping = ShippingInfoMgr::GetInstance())
        shipping->GetShippingInfoForTxn(salesOrder, records);
    ptree list;
    for (const ShippingInfoRecord& record : records)
        AppendChild(list, "", ShippingEntry(record));
    ptree root;
    AppendChild(root, "ShippingInfo", std::move(list));
    return LocalCopy(WriteJson(root, false));
}

void ClearShippingInfoCache()
{
    // Destroying the single instance drops its cache with it. GetShippingInfoList asks for the
    // instance on each call and keeps no pointer, so it holds nothing stale afterwards.
    Guarded(Complaint("ClearShippingInfoCache: Unable to destroy the ShippingInfoMgr instance and clear the shipping "
                      "info cache."),
            [] { ShippingInfoMgr::Destroy(); });
}
