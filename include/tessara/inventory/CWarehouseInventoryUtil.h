#pragma once

// The warehouse's reads of inventory sites and the stock kept in them, for the fulfilment, item-list and container
// exports. The utility keeps nothing of its own: make one on the stack for a call. The host calls these members too,
// so the records keep their fields in this order and at these widths.

#include "platform/host/ListsLib/CSite.h"
#include "platform/host/UtilitiesLib/Money.h"
#include "platform/host/UtilitiesLib/TString.h"
#include "tessara/export.h"

#include <cstdint>
#include <string>
#include <vector>

// The stock of an item in one bin, or sub-site, of a site.
class RsbStock
{
public:
    TESSARA_API RsbStock();
    TESSARA_API RsbStock(const RsbStock& other);
    TESSARA_API RsbStock(RsbStock&& other); // copies
    TESSARA_API RsbStock& operator=(const RsbStock& other);
    TESSARA_API RsbStock& operator=(RsbStock&& other); // copies
    TESSARA_API ~RsbStock();

    std::int32_t id = 0;       // the bin's record number
    Util::TString name;        // empty when it has none
    Util::TString description; // empty when it has none
    std::uint8_t active = 0;   // 1 when the bin is not hidden
    BalType quantity;          // the host's empty amount until filled
};

// The stock of an item in one site.
class SiteStock
{
public:
    TESSARA_API SiteStock();
    TESSARA_API SiteStock(const SiteStock& other);
    // Takes the source's bins over and leaves it with none.
    TESSARA_API SiteStock(SiteStock&& other);
    TESSARA_API SiteStock& operator=(const SiteStock& other);
    TESSARA_API SiteStock& operator=(SiteStock&& other);
    TESSARA_API ~SiteStock();

    std::int32_t id = 0;       // the site's record number
    Util::TString name;        // the name the site list shows; empty when it has none
    BalType quantity;          // the host's empty amount when the item was never kept there
    bool active = false;       // the site is not hidden
    Util::TString description; // never filled by the utility
    std::vector<RsbStock> bins;
};

class CWarehouseInventoryUtil
{
public:
    TESSARA_API CWarehouseInventoryUtil();
    TESSARA_API ~CWarehouseInventoryUtil();

    // Empties `sites`, then adds every site in list order, sub-sites only when asked.
    TESSARA_API void GetAllSites(std::vector<CSite>& sites, bool includeSubSites);
    // Adds one record for each top-level site, in list order, with its bins in ascending order; keeps what `stock`
    // held.
    TESSARA_API void GetItemQtyAcrossAllSites(int itemId, std::vector<SiteStock>& stock);
    // Adds the site's bins that hold the item, in ascending order; keeps what `bins` held.
    TESSARA_API void GetLatestRSBForGivenItemAndSite(int itemId, int siteId, std::vector<RsbStock>& bins);
    // The item's stock in the site, read under the item-site record's use lock; read anyway when the lock is refused.
    TESSARA_API BalType GetLatestStockInSiteForLineItem(int itemId, int siteId);
    TESSARA_API BalType GetStockInSiteForLineItem(int itemId, int siteId);
    // Empty for an id that names no site.
    TESSARA_API Util::TString GetSiteNameFromID(const int& siteId);
};

// The "InventorySiteList" document: empty unless the company keeps several sites.
void BuildInventorySiteListJson(std::string& json, bool includeSubSites);
