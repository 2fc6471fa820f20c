// The fulfilment windows' list of items at one site, a row for each item and bin: the items the user finds in the
// host's dialog, or the item/bin pairs the window already shows, read afresh with their unit, barcode and stock.

#include "platform/host/CommandsUiLib/OneTimeMessages.h"
#include "platform/host/FormsLib/FindItemsDlg.h"
#include "platform/host/FormsLib/WaitCursor.h"
#include "platform/host/ListsLib/BarcodeReader.h"
#include "platform/host/ListsLib/CItem.h"
#include "platform/host/ListsLib/CItemSite.h"
#include "platform/host/ListsLib/CSite.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/Log.h"
#include "src/foundation/Owner.h"
#include "src/foundation/ReturnedText.h"
#include "src/inventory/fulfilment/Fulfilment.h"
#include "tessara/inventory.h"
#include "tessara/inventory/CWarehouseInventoryUtil.h"

#include <limits>
#include <optional>
#include <string>
#include <string_view>

using boost::property_tree::ptree;
using namespace FulfilmentJson;

namespace {

constexpr WORD kNotStockedHere = 2629;
constexpr int kInventoryAdjustment = 18;
constexpr int kAllBins = -1;
constexpr std::size_t kLongestDescription = 4095; // as the host's item form holds it

// What a call reads once for all its items.
struct Listing
{
    Listing()
    {
        const PrefsTag* preferences = PrefGetPrefHandle();
        multiSite = preferences && preferences->GetMultiSite();
        bins = multiSite && preferences->GetRSB();
        const BarcodeReader* reader = BarcodeReader::GetInstance();
        barcodes = reader && reader->GetBarcodesAreOnPreference();
    }

    CWarehouseInventoryUtil inventory;
    bool multiSite = false;
    bool bins = false;
    bool barcodes = false;
    bool messageShown = false; // message 2629 is shown once a call
};

void ShowNotStockedOnce(Listing& listing)
{
    if (std::exchange(listing.messageShown, true))
        return;
    OneTimeMessage(nullptr, kNotStockedHere, nullptr, nullptr, nullptr);
}

// The row keeps its keys in place; only the bin's fields and, for a real bin, the stock change from one bin to the
// next.
void AddBinRowForItem(Listing& listing, int item, int bin, ptree& row, ptree& list, bool binKnown, bool withDetails)
{
    if (binKnown)
    {
        const CSite record(bin, FeatureType::Read);
        row.put("BinID", bin);
        row.put("BinName", std::string(record.GetName(nullptr, NameModType::Plain)));
        row.put("IsBinActive", std::string(record.GetIsHidden() ? "false" : "true"));
    }
    else
    {
        row.put("BinID", bin);
        row.put("BinName", std::string());
        row.put("IsBinActive", std::string("false"));
    }
    if (withDetails && bin != 0)
        row.put("QOH", DoubleText(Bal2Double(listing.inventory.GetLatestStockInSiteForLineItem(item, bin))));
    if (!row.empty())
        AppendChild(list) = row;
}

void AddItemRows(Listing& listing, int item, int site, int bin, ptree& list, bool withDetails)
{
    const CItem record(item, FeatureType::Read);
    ptree row;
    AppendText(row, "ItemRecNum", std::to_string(item));
    AppendText(row, "ItemName", record.GetName(nullptr, NameModType::Plain));
    AppendText(row, "ItemDesc", std::string(std::string_view(record.GetLongDesc()).substr(0, kLongestDescription)));
    if (withDetails)
    {
        AppendText(row, "ItemUOM", record.GetUnitSet().GetAbbv());
        AppendText(row, "Barcode", listing.barcodes ? record.GetBarcode() : "");
        const BalType onHand =
            site ? listing.inventory.GetLatestStockInSiteForLineItem(item, site) : record.GetQtyOnHand();
        AppendText(row, "QOH", DoubleText(Bal2Double(onHand)));
    }

    if (listing.bins)
    {
        std::vector<RsbStock> bins;
        listing.inventory.GetLatestRSBForGivenItemAndSite(item, site, bins);
        if (bins.empty())
            return ShowNotStockedOnce(listing);
        // A named bin gets its row whether or not the item is in it.
        if (bin != kAllBins)
            return AddBinRowForItem(listing, item, bin, row, list, true, withDetails);
        for (const RsbStock& held : bins)
            AddBinRowForItem(listing, item, held.id, row, list, true, withDetails);
    }
    else if (site)
    {
        if (!GetItemSiteIDByItemAndSite(item, site))
            return ShowNotStockedOnce(listing);
        AddBinRowForItem(listing, item, 0, row, list, false, withDetails);
    }
    else
        AddBinRowForItem(listing, item, 0, row, list, false, withDetails);
}

// Null for a tree without a key. The tree is written where it lies, never copied.
char* ConvertTreeToJsonText(const ptree& tree)
{
    if (tree.empty())
        return nullptr;
    const std::string text = WriteJson(tree, false);
    return text.empty() ? nullptr : LocalCopy(text);
}

// As the standard library's stoi reads it; none for a missing key, a text that is not a number, or one beyond an int.
std::optional<int> EntryNumber(const ptree& entry, const char* key)
{
    const auto text = entry.get_optional<std::string>(key);
    const auto number = text ? LeadingNumber(*text) : std::nullopt;
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(*number);
}

std::string SiteName(int site)
{
    return CSite(site, FeatureType::Read).GetName(nullptr, NameModType::Plain);
}

} // namespace

char* InvokeFindAndSelectWindow(int site, int maxItems, bool* limitReached)
{
    Listing listing;
    CFindItemsDlg dialog(true);
    if (listing.multiSite)
        dialog.m_site = site;
    if (dialog.DoModal(kInventoryAdjustment) != CFindItemsDlg::kChosen)
        return nullptr;
    const WaitCursor waiting;
    const std::vector<int> selected = dialog.GetSelectedItemsList();

    ptree root;
    AppendText(root, "SiteID", std::to_string(site));
    AppendText(root, "SiteName", SiteName(site));
    ptree items;
    int listed = 0;
    for (const int item : selected)
    {
        if (listed == maxItems)
        {
            if (limitReached)
                *limitReached = true;
            break;
        }
        ptree& rows = AppendChild(items);
        AddItemRows(listing, item, site, kAllBins, rows, false);
        listed += rows.empty() ? 0 : 1;
    }
    AppendChild(root, "Items", std::move(items));
    return ConvertTreeToJsonText(root);
}

char* RefreshItemList(char* json, int site)
{
    if (!json)
        return nullptr;
    ptree entries;
    const Complaint notJson(LogFormat("RefreshItemList -- the item list is not JSON: %s"),
                            "RefreshItemList -- the item list is not JSON");
    if (!Guarded(notJson, [&] { entries = ReadJson(json); }))
        return nullptr;

    Listing listing;
    ptree root;
    ptree items;
    std::optional<std::string> siteName; // read with the first entry
    CItem item(FeatureType::Read);
    for (const auto& [key, entry] : entries)
    {
        const auto itemId = EntryNumber(entry, "ItemRecNum");
        const auto bin = EntryNumber(entry, "BinId");
        if (!itemId || !bin)
        {
            LogError("RefreshItemList -- an entry without a usable ItemRecNum or BinId is left out");
            continue;
        }
        if (!siteName)
        {
            siteName = SiteName(site);
            AppendText(root, "SiteID", std::to_string(site));
            AppendText(root, "SiteName", *siteName);
        }
        item.SetRecNum(*itemId);
        LockReturnInfoType answer;
        const bool locked = item.AcquireUseLock(&answer);
        if (!locked)
            LogError("RefreshItemList -- Failed to acquire Use lock on Item");
        const ScopeExit release([&] {
            if (locked)
                item.ReleaseUseLock();
        });
        AddItemRows(listing, *itemId, site, *bin, AppendChild(items), true);
    }
    AppendChild(root, "Items", std::move(items));
    return ConvertTreeToJsonText(root);
}
