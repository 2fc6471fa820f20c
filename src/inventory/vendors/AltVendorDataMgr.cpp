// The alternate-vendor window's data: the company's vendors with the last purchase of the item from each, and the
// vendor-item relations that the company keeps.

#include "platform/host/EditListLib/ViewIter.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/ListsLib/CUnit.h"
#include "platform/host/NameItemMapLib/NamelistItemRelation.h"
#include "platform/host/ToolsLib/Date.h"
#include "platform/interop/AdvInventory.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/Transactions.h"
#include "src/inventory/common/UsageText.h"
#include "src/inventory/landedcost/LandedCostJson.h"
#include "tessara/inventory.h"

#include <map>

using LandedCost::LocalJson;
using LandedCost::ptree;
using LandedCost::TextOrEmpty;

namespace {

// The purchases of the last 366 days count.
constexpr std::int64_t kPeriodSeconds = 366 * 24 * 60 * 60;

// The last purchase of the item from one vendor.
struct LastPurchase
{
    BalType cost;
    BalType quantity;
    std::string date;
    ULONG vendor = 0;
};

// What GatherPurchase needs, passed through the list's reference value. `purchases` is the
// caller's map, filled in place.
struct Gathering
{
    int item;
    std::map<ULONG, LastPurchase>& purchases;
};

// Called by the list with its messages. It answers 0 whether the row was taken, skipped or failed,
// so one row does not stop the rest.
LPARAM GatherPurchase(TxListTag* list, TxListProcMsgTag message, LPARAM first, LPARAM)
{
    const TargType* const line = ListedTarget(message, first);
    if (!line)
        return 0;
    // Must be the type whose address is given to OpenTransactionList; the cast is not checked.
    auto& gathering = *static_cast<Gathering*>(TxListGetRefCon(list));
    // A row that cannot be read is left out, and the list goes on.
    Guarded("AltVendorDataMgr: Error in GetDataForItemFromReciepts", [&] {
        // Only lines of this item that have a transaction and a vendor count; record number 0
        // means no vendor.
        const auto master = line->GetMasterPtr();
        if (line->GetItem().GetRecNum() != gathering.item || !master)
            return;
        const ULONG vendor = static_cast<ULONG>(master->GetVendorName().GetRecNum());
        if (vendor == 0)
            return;
        char date[kDateTextSize];
        // Rows come in list order, so the vendor's entry ends with its last purchase.
        gathering.purchases[vendor] = {line->GetUnitPrice(), line->GetQuantity(),
                                       DateToString(date, master->GetDate(), kTwoDigitYear), vendor};
    });
    return 0;
}

// The bills and item receipts of the item in the period, each purchase line overwriting its vendor's entry. The list
// and the criteria are given back on every way out; what throws is logged, and the vendors are listed with what was
// gathered until then.
void GetDataForItemFromReciepts(int item, std::map<ULONG, LastPurchase>& purchases, DateType32 today, DateType32 start)
{
    Guarded("AltVendorDataMgr: Error in GetDataForItemFromReciepts", [&] {
        TCritType* const criteria = GetTCrit();
        if (!Verify(criteria != nullptr, "hTCrit != 0"))
            return;
        const ScopeExit dispose([criteria] { DisposeTCrit(criteria); });
        // The constructor takes one type and set adds the second, so bills and item receipts are
        // both asked for.
        TViewBitset purchasesOnly(TViewType::Bill);
        purchasesOnly.set(TViewType::ItemReceipt);
        criteria->SetView(purchasesOnly);
        criteria->targets = TCritTargets::Lines;
        criteria->item = item;
        criteria->txnDate = {start, today};
        // Declared before the list, so that it is destroyed after it and the callback's pointer
        // holds for the list's whole life.
        Gathering gathering{item, purchases};
        TransactionList list;
        // A failure is only logged: the caller goes on with the entries already in the map,
        // perhaps none.
        if (const HRESULT result = OpenTransactionList(criteria, GatherPurchase, &gathering, list); result < 0 || !list)
            LogError("AltVendorDataMgr: Unable to list the purchases of item %d", item);
    });
}

} // namespace

// Gathers the purchases first and then walks the vendor list once, joining the two by record
// number. A vendor without a purchase in the period has a row with only its number and name; a
// hidden vendor has no row, even if the item was bought from it.
char* GetActiveVendorList(ULONG item)
{
    return TextOrEmpty("AltVendorDataMgr: Error in GetActiveVendorList", [&] {
        // One clock reading serves both ends of the period, so they are set from times exactly 366
        // days apart.
        const std::int64_t now = GetMorvRealSystemTime();
        DateType32 today, start;
        today.Set(now);
        start.Set(now - kPeriodSeconds);
        std::map<ULONG, LastPurchase> purchases;
        GetDataForItemFromReciepts(static_cast<int>(item), purchases, today, start);

        ptree rows;
        EdListViewIter walk(GetNameListPtr(), kVendorsView, HideType::SkipHidden);
        CName vendor;
        for (walk.First(vendor); vendor.IsValid(); walk.Next(vendor))
        {
            const ULONG recNum = static_cast<ULONG>(vendor.GetRecNum());
            ptree& row = AppendChild(rows);
            AppendText(row, "vendRecNum", std::to_string(recNum));
            AppendText(row, "vendorName", vendor.GetName());
            // Uses find, not [], which would add an empty purchase for each vendor without one.
            if (const auto last = purchases.find(recNum); last != purchases.end())
            {
                AppendText(row, "lastQty", FixedDecimals(Bal2Double(last->second.quantity), 6));
                AppendText(row, "lastCost", FixedDecimals(Bal2Double(last->second.cost), 6));
                AppendText(row, "lastDate", last->second.date);
            }
        }
        return LocalJson("vendorDatafromEdlist", std::move(rows));
    });
}

// One row for each relation, in the order loaded. Numbers go out as text, and the unit of purchase
// as its name. Unlike GetActiveVendorList this looks at no purchases, only at the stored
// relations.
char* GetVendorListForItemFromDB(ULONG item)
{
    return TextOrEmpty("AltVendorDstsMgr: Error in GetVendorListForItemFromDB", [&] {
        // A failed load is an empty list.
        std::vector<DMNamelistItemRelation::DBNamelistItemRelation> relations;
        DMNamelistItemRelation::BatchLoadVendorListAgainstItem(static_cast<std::int32_t>(item), relations, nullptr);
        ptree rows;
        for (const auto& relation : relations)
        {
            ptree& row = AppendChild(rows);
            AppendText(row, "vendRecNum", std::to_string(relation.nameId));
            AppendText(row, "itemRecNum", std::to_string(relation.itemId));
            AppendText(row, "itemCost", relation.itemCost);
            AppendText(row, "itemNotes", relation.itemNotes);
            AppendText(row, "itemDescription", relation.itemDescription);
            AppendText(row, "nameTypeID", std::to_string(relation.nameTypeId));
            AppendText(row, "leadTime", relation.leadTime);
            AppendText(row, "purchaseUOM", CUnit(relation.purchaseUom).GetName());
            AppendText(row, "nameKind", std::to_string(relation.nameKind));
            AppendText(row, "modifiedDate", relation.modifiedDate);
            AppendText(row, "vendorPartNum", relation.vendorPartNum);
        }
        return LocalJson("vendorDatafromDB", std::move(rows));
    });
}

// Updates the relation of each vendor and item, or adds it if there is none. True only if every
// one was saved, which an empty JSON object also gives; false does not mean that nothing was
// saved.
bool SaveDataToDB(const char* json)
{
    return Guarded(false, "AltVendorDataMgr: Error in SaveDataToDB", [&] {
        const ptree relations = ReadJson(json);
        // Every relation is tried; those saved stay saved whatever comes after.
        bool all = true;
        for (const auto& [key, entry] : relations)
        {
            // A missing or unreadable member throws, which ends the loop and gives false: if the
            // second of three entries lacks ItemRecNum, the first has had its turn and the third
            // is not reached.
            const auto item = entry.get<std::uint32_t>("ItemRecNum");
            const auto vendor = entry.get<std::uint32_t>("VendRecNum");
            DMNamelistItemRelation::IDBNamelistItemRelation relation;
            const Util::Status loaded =
                relation.Load(static_cast<std::int32_t>(vendor), static_cast<std::int32_t>(item), nullptr);
            bool saved = false;
            // A failed load goes the same way as no relation, to Add. An existing relation has
            // only its name kind changed, so its entry needs no NameTypeID.
            if (loaded.Code() != DMNamelistItemRelation::IDBNamelistItemRelation::kNoRelation && !loaded.Failed())
            {
                relation.SetNameKind(entry.get<std::int16_t>("NameKind"));
                saved = relation.Update(nullptr).Succeeded();
            }
            else
            {
                relation.SetItemId(static_cast<std::int32_t>(item));
                relation.SetNameId(static_cast<std::int32_t>(vendor));
                relation.SetNameTypeId(entry.get<std::int16_t>("NameTypeID"));
                relation.SetNameKind(entry.get<std::int16_t>("NameKind"));
                saved = relation.Add(nullptr).Succeeded();
            }
            // The save has been tried by now, so an earlier false does not skip it; once false,
            // `all` stays false.
            all = all && saved;
        }
        return all;
    });
}

// The arguments go to the interop as they are. A throw is logged and does not reach the caller,
// who gets no sign of it.
void LaunchAlternateVendorSelectionWindow(HWND parent, int first, const char* second, const char* third, int fourth)
{
    Guarded("AltVendorUIMgr: Error during Launch of Alternate Vendor Selection UI.",
            [&] { AltVendorInterop::LaunchAlternateVendorSelectionWindow(parent, first, second, third, fourth); });
}

void TrackAlternateVendorRelatedActivities(const char* parameters)
{
    TrackInventoryUsage("TRACK=ADVINV_ALTERNATE_VENDOR,TIME=%s,ISADMIN=%s,%s", parameters);
}
