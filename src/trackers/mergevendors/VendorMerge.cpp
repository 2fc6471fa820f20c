// Folding picked vendors into a master vendor: the host is asked about every vendor first, then merges them one by
// one, each within its own data transaction and change bracket, and the window hears of the master's new balance.

#include "platform/host/DatabaseLib/TransactionManager.h"
#include "platform/host/EditListLib/Changes.h"
#include "platform/host/EditListLib/Editing.h"
#include "platform/host/EditListLib/Instances.h"
#include "platform/host/EditListLib/Notices.h"
#include "platform/host/FormsLib/MessageBoxes.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Owner.h"
#include "src/trackers/mergevendors/MergeVendorsUtility.h"
#include "tessara/trackers.h"

#include <memory>

namespace {

// The host's merge status before it has said anything, and when a name is not valid.
constexpr HRESULT kMergeNotAsked = static_cast<HRESULT>(0x8004080E);
constexpr HRESULT kMergeInvalidName = static_cast<HRESULT>(0x80041010);
constexpr const char* kNoHelpId = "HAP_NO_HAP_ID";
constexpr int kRefuses = 1;

// Shows and logs the host's reason for refusing to merge the vendor, when it has one.
void ReportRefusal(const CName& vendor, HRESULT code)
{
    char reason[CName::kMergeErrorSize] = {};
    short helpTopic = 0;
    if (!vendor.GetErrorStringForResult(code, reason, kNoHelpId, &helpTopic))
        return;
    if (reason[0])
        MorvWarnMsgO(0, Util::SourceContext(), reason, true);
    LogError("MergeVendor: LegacyCanMerge detected an incorrect merge attempt: %s", reason);
}

// The host's data transaction for one vendor's merge, ended early by End or else when the scope ends.
class DataTransaction
{
public:
    DataTransaction() : m_open(TransactionManager::BeginTransaction() == 0) {}
    ~DataTransaction() { End(); }
    DataTransaction(const DataTransaction&) = delete;
    DataTransaction& operator=(const DataTransaction&) = delete;

    bool Began() const { return m_open; }
    void End()
    {
        if (std::exchange(m_open, false))
            TransactionManager::EndTransaction();
    }

private:
    bool m_open;
};

// The list's change bracket; it closes naming the record that the list should show afterwards.
class ChangeBracket
{
public:
    explicit ChangeBracket(EdListTag* list) : m_list(list) { EdListBeginChanges(list); }
    ~ChangeBracket() { EdListEndChanges(m_list, m_recNum); }
    ChangeBracket(const ChangeBracket&) = delete;
    ChangeBracket& operator=(const ChangeBracket&) = delete;

    void CloseOn(int recNum) { m_recNum = recNum; }

private:
    EdListTag* m_list;
    int m_recNum = 0;
};

// What the host does once the vendor has merged: its add-ons and listeners hear of it, the data transaction ends and
// the vendor leaves the list.
void FinishMerge(EdListTag* names, CName& vendor, CAbstractEdListElement& target, EdListView subList,
                 EdListView editRow, DataTransaction& transaction)
{
    EdListUIGetEditElement(names, editRow);
    AddOnListEdListItemMerge(vendor, target);
    CNotify<CNotifyDataEdListElement>::NotifyAll(
        {.message = EdListMessage::Merged, .list = names, .element = &vendor, .mergedInto = &target});
    transaction.End();
    EdListDoDelete(names, subList, vendor, false, DeleteState::Merged);
    vendor.PostDelete();
    vendor.ClearNeedsToBeWritten();
    vendor.SetRecNum(0);
    target.ReRead(target.GetRecNum(), subList);
}

} // namespace

int MergeVendorsUtility::MergeVendors(int* records, int count, int master, bool)
{
    return Guarded(-1, "MERGEVENDORS: MergeVendorMgr::MergeVendors - Unable to perform merge (Merge Vendors)", [&] {
        CName masterVendor(master, FeatureType::Read);
        if (!LegacyCanMerge(records, count, master))
            return -1;
        for (int index = 0; index < count; ++index)
        {
            CName vendor(records[index], FeatureType::Read);
            if (!MergeVendorsHelper(vendor, masterVendor))
                return -1;
        }
        UpdateMasterVendorDetails(masterVendor);
        return 0;
    });
}

bool MergeVendorsUtility::LegacyCanMerge(int* records, int count, int master)
{
    HRESULT code = kMergeNotAsked;
    const CName masterVendor(master, FeatureType::Read);
    if (!masterVendor.IsValid())
    {
        code = kMergeInvalidName;
        return false;
    }
    for (int index = 0; index < count; ++index)
    {
        const CName vendor(records[index], FeatureType::Read);
        if (!vendor.IsValid())
        {
            code = kMergeInvalidName;
            return false;
        }
        if (vendor.CanMerge(masterVendor, &code) == kRefuses)
        {
            ReportRefusal(vendor, code);
            return false;
        }
    }
    return true;
}

// A data transaction that does not begin merges nothing, and the vendor counts as not merged.
bool MergeVendorsUtility::MergeVendorsHelper(CName& vendor, CName& master)
{
    return Guarded(false, "MERGEVENDORS: MergeVendorMgr::MergeVendorsHelper - Unable to perform merge (legacy method)",
                   [&] {
                       if (!vendor.IsValid() || !master.IsValid())
                           return false;
                       DataTransaction transaction;
                       if (!transaction.Began())
                           return false;
                       EdListTag* names = GetNameListPtr();
                       const DelayEdlistNotifications::DoNotDelayEdlistNotifications undelayed;
                       std::unique_ptr<CAbstractEdListElement> fresh;
                       ChangeBracket bracket(names);

                       const EdListView subList = vendor.GetView();
                       const EdListView editRow = subList < names->viewCount ? subList : 0;
                       if (!master.IsExclusiveMode())
                           fresh.reset(EdListInstantiateClass(names, master.GetRecNum(), FeatureType::Edit));
                       CAbstractEdListElement* target = master.IsExclusiveMode() ? &master : fresh.get();
                       // Named now, so that the list shows the master also when the merge is cut short.
                       bracket.CloseOn(target ? target->GetRecNum() : master.GetRecNum());

                       const bool merged = target && vendor.MergeInto(*target);
                       if (merged)
                           FinishMerge(names, vendor, *target, subList, editRow, transaction);
                       else
                           transaction.End();
                       return merged;
                   });
}

int MergeVendors(int* records, int count, int master, bool flag)
{
    if (!records || count < 1 || master < 0)
    {
        LogError("MERGEVENDORS: MergeVendors - Invalid Arguments");
        return -1;
    }
    return Guarded(-1, "MERGEVENDORS: MergeVendors dll export - Unable to perform merge",
                   [&] { return MergeVendorsUtility().MergeVendors(records, count, master, flag); });
}
