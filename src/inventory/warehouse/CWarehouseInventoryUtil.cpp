/*
 * Reads sites, their bins and an item's stock from the host's lists, for callers in C++ and, as
 * JSON text, for an export. GetAllSites serves both the stock summary and the JSON list, which
 * reads it only with the multi-site preference on. The bins of a site come as balances by bin id,
 * and AddBins turns them into named entries. Results go into the caller's objects, and no stock is
 * changed here.
 */
#include "tessara/inventory/CWarehouseInventoryUtil.h"

#include "platform/host/EditListLib/ViewIter.h"
#include "platform/host/ListsLib/CItem.h"
#include "platform/host/ListsLib/CItemSite.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/TransactionsLib/SerialNumberQueries.h"
#include "src/foundation/Json.h"
#include "src/foundation/Log.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/inventory.h"

#include <memory>

using boost::property_tree::ptree;

RsbStock::RsbStock() = default;
RsbStock::RsbStock(const RsbStock& other) = default;
// A move is a copy: the cast picks the copy constructor, and the source keeps its values.
RsbStock::RsbStock(RsbStock&& other) : RsbStock(static_cast<const RsbStock&>(other)) {}
RsbStock& RsbStock::operator=(const RsbStock& other) = default;
RsbStock& RsbStock::operator=(RsbStock&& other)
{
    return *this = static_cast<const RsbStock&>(other);
}
RsbStock::~RsbStock() = default;

SiteStock::SiteStock() = default;
SiteStock::SiteStock(const SiteStock& other) = default;
// Only the bins are moved; the other members are copied, so the source keeps all but its bins.
SiteStock::SiteStock(SiteStock&& other)
    : id(other.id), name(other.name), quantity(other.quantity), active(other.active), description(other.description),
      bins(std::move(other.bins))
{
    other.bins.clear();
}
SiteStock& SiteStock::operator=(const SiteStock& other) = default;
SiteStock& SiteStock::operator=(SiteStock&& other)
{
    // Without this a self-assignment would end with the bins cleared below.
    if (&other == this)
        return *this;
    id = other.id;
    name = other.name;
    quantity = other.quantity;
    active = other.active;
    description = other.description;
    bins = std::move(other.bins);
    // A vector that was moved from in an assignment has unspecified content; clearing makes it
    // surely empty.
    other.bins.clear();
    return *this;
}
SiteStock::~SiteStock() = default;

namespace {

// Walks the site list in its order, each site before its bins, hidden ones included.
template <class Visit>
void ForEachSite(Visit visit)
{
    CSite site(FeatureType::Read);
    EdListViewIter walk(GetSiteListPtr(), kWholeList, HideType::ShowAll);
    for (walk.First(site); site.IsValid(); walk.Next(site))
        visit(site);
}

// Appends and does not clear, so a caller that reuses its vector gets the new bins after the old.
// A bin is itself a site record, looked up by its id.
void AddBins(const RsbBalances& balances, std::vector<RsbStock>& bins)
{
    for (const auto& [binId, quantity] : balances)
    {
        const CSite bin(binId, FeatureType::Read);
        RsbStock& entry = bins.emplace_back();
        entry.id = binId;
        entry.name = bin.GetName(nullptr, NameModType::Plain);
        entry.description = bin.GetDescription();
        entry.active = bin.GetIsHidden() ? 0 : 1;
        entry.quantity = quantity;
    }
}

using ItemSiteRecord = std::unique_ptr<CItemSite>;

} // namespace

CWarehouseInventoryUtil::CWarehouseInventoryUtil() = default;
CWarehouseInventoryUtil::~CWarehouseInventoryUtil() = default;

void CWarehouseInventoryUtil::GetAllSites(std::vector<CSite>& sites, bool includeSubSites)
{
    sites.clear();
    ForEachSite([&](const CSite& site) {
        if (includeSubSites || !site.GetIsSubSite())
            sites.push_back(site);
    });
}

// Adds an entry for each top-level site, hidden ones and those without stock included, after what
// `stock` already holds. Sub-sites get no entry of their own.
void CWarehouseInventoryUtil::GetItemQtyAcrossAllSites(int itemId, std::vector<SiteStock>& stock)
{
    const CItem item(itemId, FeatureType::Read);
    std::vector<CSite> sites;
    GetAllSites(sites, false);
    for (const CSite& site : sites)
    {
        SiteStock entry;
        entry.id = site.GetRecNum();
        entry.name = site.GetListName();
        entry.active = !site.GetIsHidden();
        // Without a record of the item at the site the quantity stays at its initial value.
        if (const ItemSiteRecord record{CreateItemSiteFromIDs(itemId, site.GetRecNum())})
            entry.quantity = record->GetQtyOnHand();
        RsbBalances balances;
        SerialNumberQueries::GetRSBGivenItemAndSite(item, site, false, balances);
        AddBins(balances, entry.bins);
        stock.push_back(std::move(entry));
    }
}

void CWarehouseInventoryUtil::GetLatestRSBForGivenItemAndSite(int itemId, int siteId, std::vector<RsbStock>& bins)
{
    const CItem item(itemId, FeatureType::Read);
    const CSite site(siteId, FeatureType::Read);
    RsbBalances balances;
    SerialNumberQueries::GetLatestRSBGivenItemAndSite(item, site, false, balances);
    AddBins(balances, bins);
}

// Reads as GetStockInSiteForLineItem does, but under a Use lock. A refused lock is logged and the
// quantity is read all the same; the lock is released only if it was taken.
BalType CWarehouseInventoryUtil::GetLatestStockInSiteForLineItem(int itemId, int siteId)
{
    const ItemSiteRecord record{CreateItemSiteFromIDs(itemId, siteId)};
    if (!record)
        return BalType();
    LockReturnInfoType answer;
    const bool locked = record->AcquireUseLock(&answer);
    if (!locked)
        LogError("GetLatestStockInSiteForLineItem -- Failed to acquire Use lock on ItemSite Object");
    const BalType stock = record->GetQtyOnHand();
    if (locked)
        record->ReleaseUseLock();
    return stock;
}

// Takes no lock. An item without a record at the site gives a default balance, not an error.
BalType CWarehouseInventoryUtil::GetStockInSiteForLineItem(int itemId, int siteId)
{
    const ItemSiteRecord record{CreateItemSiteFromIDs(itemId, siteId)};
    return record ? record->GetQtyOnHand() : BalType();
}

Util::TString CWarehouseInventoryUtil::GetSiteNameFromID(const int& siteId)
{
    if (!IsSiteIDValid(siteId))
        return Util::TString();
    return CSite(siteId, FeatureType::Read).GetName(nullptr, NameModType::Plain);
}

void BuildInventorySiteListJson(std::string& json, bool includeSubSites)
{
    ptree list;
    const PrefsTag* preferences = PrefGetPrefHandle();
    // With multi-site off, or no preferences, the sites are not read and InventorySiteList is
    // still written, with nothing in it.
    if (preferences && preferences->GetMultiSite())
    {
        std::vector<CSite> sites;
        CWarehouseInventoryUtil().GetAllSites(sites, includeSubSites);
        for (const CSite& site : sites)
        {
            ptree entry;
            entry.put("SiteID", site.GetRecNum());
            entry.put("SiteName", site.GetListName());
            entry.put("IsActive", site.GetIsHidden() ? "false" : "true");
            if (includeSubSites)
            {
                const CSite parent = site.GetParent();
                entry.put("ParentId", parent.GetRecNum());
                entry.put("ParentName", parent.GetListName());
            }
            // Children with an empty name are how a property tree holds a JSON array.
            AppendChild(list, "", std::move(entry));
        }
    }
    ptree root;
    AppendChild(root, "InventorySiteList", std::move(list));
    json = WriteJson(root, false);
}

char* GetInventorySiteList(int includeSubSites)
{
    std::string json;
    // Only 1 asks for sub-sites; 2 or -1 counts as no.
    BuildInventorySiteListJson(json, includeSubSites == 1);
    // Copied, as `json` ends with this function.
    return LocalCopy(json);
}
