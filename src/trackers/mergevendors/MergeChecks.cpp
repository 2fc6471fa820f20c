// What is checked before vendors are merged: that the user may change them and the approval rules allow it, that none
// has a transaction on or before the closing date, and that the merge-vendors query still lists each of them.

#include "platform/host/AppServicesLib/ListRights.h"
#include "platform/host/SettingsLib/ApproveMergeEdListElement.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/TxnModelLib/EarliestTransaction.h"
#include "src/foundation/Guard.h"
#include "src/foundation/ReturnedText.h"
#include "src/trackers/mergevendors/MergeVendorsDataLoader.h"
#include "src/trackers/mergevendors/MergeVendorsUtility.h"
#include "tessara/trackers.h"

#include <span>

namespace {

using Result = MergeVendorsUtility::MergeCheckResult;

// Only the set of listed vendors, without their rows.
constexpr int kListedOnly = 0;

// The caller's selection; a null array or a count below one selects nothing.
std::span<const int> Selection(const int* records, int count)
{
    return records && count > 0 ? std::span<const int>(records, static_cast<std::size_t>(count))
                                : std::span<const int>();
}

} // namespace

// A check that cannot be made refuses the merge.
Result CheckForMerge(CName& vendor, CName& master)
{
    return Guarded(
        MergeVendorsUtility::kRefused,
        "MERGEVENDORS: MergeVendorMgr::CheckForMerge - problem checking for closing date merge condition", [&] {
            if (!ListPermissionAvailable(vendor.GetListType(), vendor.GetView(), ListAction::Modify, vendor, false, 0))
                return MergeVendorsUtility::kRefused;
            if (ApproveMergeEdListElement(vendor, master).ApproveAll().Failed())
                return MergeVendorsUtility::kRefused;
            const PrefsTag* prefs = PrefGetPrefHandle();
            if (!prefs)
                return MergeVendorsUtility::kMayMerge;
            const DateType32 closing = prefs->GetCurrentClosingDate();
            const DateType32 earliest = GetEarliestTxnDateForEdListElement(vendor);
            if (!prefs->HasPermissionForCloseDate() || closing.IsZero() || earliest.IsZero())
                return MergeVendorsUtility::kMayMerge;
            if (DateCompare(earliest, closing) > 0)
                return MergeVendorsUtility::kMayMerge;
            return prefs->GetClosingDatePassword().IsEmpty() ? MergeVendorsUtility::kClosedWithoutPassword
                                                             : MergeVendorsUtility::kClosedWithPassword;
        });
}

Result MergeVendorsUtility::CheckClosingDate(int* records, int count, int master)
{
    return Guarded(kRefused,
                   "MERGEVENDORS: MergeVendorMgr::CheckClosingDate - problem checking for closing date merge condition",
                   [&] {
                       CName masterVendor(master, FeatureType::Read);
                       for (const int recNum : Selection(records, count))
                       {
                           CName vendor(recNum, FeatureType::Read);
                           if (const Result result = CheckForMerge(vendor, masterVendor); result != kMayMerge)
                               return result;
                       }
                       return kMayMerge;
                   });
}

bool MergeVendorsUtility::ValidateVendorsToMerge(int* records, int count)
{
    return Guarded(false, "MergeVendors:Failed query the vendor list. Unable to merge the selected Vendors", [&] {
        MergeVendorsDataLoader loader;
        loader.FetchTransaction(kListedOnly);
        for (const int recNum : Selection(records, count))
            if (loader.IsVendorNotListed(recNum))
                return false;
        return true;
    });
}

// The password goes to the window, which has no other way to check it; it is never logged.
int CheckForClosingDate(int* records, int count, int master, char** password)
{
    return Guarded(static_cast<int>(MergeVendorsUtility::kRefused), Silently, [&] {
        const Result result = MergeVendorsUtility().CheckClosingDate(records, count, master);
        if (result == MergeVendorsUtility::kClosedWithPassword && password)
        {
            const PrefsTag* prefs = PrefGetPrefHandle();
            *password = LocalCopy(prefs ? prefs->GetClosingDatePassword() : Util::TString());
        }
        return static_cast<int>(result);
    });
}

int CheckVendorValidity(int* records, int count)
{
    return Guarded(0, "MergeVendors: CheckVendorValidity() function check for vendor validity failed",
                   [&] { return MergeVendorsUtility().ValidateVendorsToMerge(records, count) ? 1 : 0; });
}
