// Charge items pointed at the landed-cost account, and items repriced after landed cost changed their cost. An item
// is locked only while it is written, and every lock is given back on every way out.

#include "platform/host/ListsLib/CItem.h"
#include "platform/host/ListsLib/MarkupHelper.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Json.h"
#include "src/foundation/LeadingNumber.h"
#include "src/foundation/WriteLock.h"
#include "src/foundation/tracking/Tracking.h"
#include "src/inventory/landedcost/LandedCostDataMgr.h"
#include "tessara/inventory.h"

#include <string>
#include <vector>

using namespace LandedCost;
using boost::property_tree::ptree;

namespace {

using UnitCostLock = Owner<CItem*, &CItem::ReleaseWriteLockForUnitCostChange>;

constexpr int kWriteItem = kWriteAndNotify | kWriteAndCommit;

// Points the item's purchases at the account; false when the item could not be locked or written.
bool PointItemAt(int recNum, const CAccnt& account)
{
    return Guarded(false, Silently, [&] {
        CItem item(recNum, FeatureType::Read);
        LockReturnInfoType answer = kNoLock;
        const WriteLock<CItem> lock = TakeWriteLock(item, answer);
        if (!lock)
            return false;
        const bool set = item.GetIsPassedThru() ? item.SetCogsAccnt(account, {}) : item.SetPostAccnt(account, {});
        return set && item.WriteToDisk(kWriteItem);
    });
}

} // namespace

namespace LandedCost {

bool LandedCostDataMgr::UpdateItemPrice(int recNum, double price)
{
    return Guarded(false, Silently, [&] {
        CItem item(recNum, FeatureType::Read);
        if (!item.IsValid() || !item.GetShowItemMarkupFields() || item.IsCostOverridden())
            return false;
        LockReturnInfoType answer = kNoLock;
        WriteLock<CItem> lock = TakeWriteLock(item, answer);
        if (!lock)
            return false;
        LockReturnInfoType costAnswer = kNoLock;
        UnitCostLock costLock(item.AcquireWriteLockForUnitCostChange(&costAnswer) ? &item : nullptr);
        if (!costLock || costAnswer.status != LockReturnInfoType::kGranted)
            return false;
        BalType salesPrice = Double2Bal(price);
        SetBalTypeTypeBasedOnZerosAfterDecimal(salesPrice);
        if (!item.SetSalesPrice(salesPrice, {}))
            return false;
        const BalType markup = MarkupHelper::MarkupCalc(item.GetUnitCost(), item.GetMarkup(), item.GetSalesPrice());
        const bool written = item.SetMarkup(markup, {}) && item.WriteToDisk(kWriteItem);
        costLock.Reset();
        lock.Reset();
        if (written)
            TrackUsageEvent(kGeneralUsageEvent, "LANDEDCOST", "ITEM_PRICE_UPDATED", "LANDEDCOST_PLUGIN", "");
        return written;
    });
}

int LandedCostDataMgr::BatchUpdateItemsPrice(const char* json, std::vector<int>& failed)
{
    failed.clear();
    if (!json)
        return 0;
    int repriced = 0;
    // An entry that cannot be read ends the batch, and the items after it are not repriced: not a full success.
    const bool readAll = Guarded(Silently, [&] {
        const ptree items = ReadJson(json);
        for (const auto& [key, entry] : items)
        {
            const int recNum = entry.get<int>("recNum");
            const double price = std::stod(entry.get<std::string>("SellingPrice"));
            if (UpdateItemPrice(recNum, price))
                ++repriced;
            else
                failed.push_back(recNum);
        }
    });
    if (repriced == 0)
        return 0;
    return readAll && failed.empty() ? 1 : -1;
}

} // namespace LandedCost

bool UpdateItemDetails(char* json)
{
    return Guarded(false, "UpdateItemDetails: the item list cannot be read", [&] {
        std::vector<int> items;
        const ptree request = ReadJson(json);
        for (const auto& [key, item] : request.get_child("itemRecNums"))
            items.push_back(LeadingNumberOrZero(item.data()));
        const int recNum = LandedCostDataMgr::GetPreferredAccountRecNum();
        if (recNum == -1)
            return false;
        const CAccnt account(recNum, FeatureType::Read);
        if (!account.IsValid() || items.empty())
            return false;
        // Every item is tried, and the answer is true only when each was written.
        bool all = true;
        for (const int item : items)
            all = PointItemAt(item, account) && all;
        return all;
    });
}

int BatchUpdateItemsPrice(const char* json)
{
    std::vector<int> failed;
    return LandedCostDataMgr::BatchUpdateItemsPrice(json, failed);
}
