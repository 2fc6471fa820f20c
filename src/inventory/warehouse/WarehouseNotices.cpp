// Two listeners that live as long as the library. One passes the host's transaction, closing and preference notices on
// to the managed warehouse screens, and has the open-transaction cache lock anew an order that the host refreshed; the
// other raises the picker-list or bin-list flag, with its time stamp, when a warehouse user or a bin changes, so that
// the screens know to read that list again.

#include "platform/host/AppServicesLib/SystemNotices.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/EditListLib/Notices.h"
#include "platform/host/ListsLib/CSite.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "platform/host/TxnModelLib/TransChanged.h"
#include "platform/interop/AdvInventory.h"
#include "src/foundation/Owner.h"
#include "src/foundation/Text.h"
#include "src/foundation/transactions/WarehouseTransactionUtil.h"
#include "src/inventory/warehouse/Warehouse.h"

#include <vector>

namespace {

// The host's edit-list messages that these rules name; what they stand for is the host's.
constexpr auto kMessage1 = static_cast<EdListMessage>(1);
constexpr auto kMessage5 = static_cast<EdListMessage>(5);
constexpr auto kMessage9 = static_cast<EdListMessage>(9);

void Tell(AdvInventoryEvent event)
{
    CAdvInventoryInterop().HandleMorvEvents(static_cast<int>(event));
}

class CWarehouseManagerNotificationHandler final : public CNotify<CNotifyDataTransChanged>,
                                                   public CNotify<CNotifyDataAboutToCloseSystem>,
                                                   public CNotify<CNotifyDataPrefsChanged>
{
private:
    // Only a refresh of a sales or purchase order reaches the cache; every notice reaches the screens.
    void OnNotify(const CNotifyDataTransChanged& notice) override
    {
        if (notice.kind == TransChangedNotifyMsg::Refreshed &&
            (notice.type == TViewType::SalesOrder || notice.type == TViewType::PurchaseOrder))
            CWarehouseTransactionUtil::GetInstance().NotifyTxnUpdate(notice.recNum, notice.type);
        Tell(AdvInventoryEvent::TransactionChanged);
    }

    void OnNotify(const CNotifyDataAboutToCloseSystem&) override { Tell(AdvInventoryEvent::CompanyClosing); }
    void OnNotify(const CNotifyDataPrefsChanged&) override { Tell(AdvInventoryEvent::PreferencesChanged); }
};

struct ChangedList
{
    void (PrefsTag::*raise)(bool);
    const char* stampKey;
};

constexpr ChangedList kBinList{&PrefsTag::SetBinsUpdated, "BINS_UPDATED_TIMESTAMP"};
constexpr ChangedList kPickerList{&PrefsTag::SetPickerUpdated, "PICKER_UPDATED_TIMESTAMP"};

class CPickerAndBinListChangeNotificationHandler final : public CNotify<CNotifyDataEdListElement>
{
private:
    // Nothing is looked at while the company has not set up the warehouse's picker type.
    void OnNotify(const CNotifyDataEdListElement& notice) override
    {
        if (!WarehouseManagerTypeAdded() || !notice.list || !notice.element)
            return;
        if (notice.list->type == EdListTypeType::Names)
        {
            if (notice.isNew == 1 && notice.message == kMessage9)
                return;
            const CName name(*notice.element);
            if (name.IsValid() && name.GetType() == NameType::Vendor && HasWarehouseUserType(name))
                MarkChanged(kPickerList);
        }
        else if (notice.list->type == EdListTypeType::Sites)
        {
            if (notice.message == kMessage1 || notice.message == kMessage9 || notice.newView == 1)
                return;
            const CSite site(*notice.element);
            if (site.IsValid() && (site.GetIsSubSite() || (notice.message == kMessage5 && HasChildren(site))))
                MarkChanged(kBinList);
        }
    }

    static bool HasChildren(const CSite& site)
    {
        std::vector<int> children;
        return site.GetChildren(children, 0) != 0;
    }

    // Without a company there are no preferences to ask.
    static bool WarehouseManagerTypeAdded()
    {
        const PrefsTag* preferences = PrefGetPrefHandle();
        return preferences && preferences->IsWarehouseManagerTypeAdded();
    }

    // The stamp is the managed layer's, kept as it gives it; the preference writes are not checked.
    static void MarkChanged(const ChangedList& list)
    {
        PrefsTag* preferences = PrefGetPrefHandle();
        if (!preferences)
            return;
        const Bstr stamp(CAdvInventoryInterop().GetUtcTimeStamp());
        const std::string text = stamp ? ToNarrow(stamp.Get()) : std::string();
        (preferences->*list.raise)(true);
        DBPreferences::SetCompanyDBPreference(list.stampKey, text.c_str());
    }
};

const CWarehouseManagerNotificationHandler g_warehouseManagerNotices;
const CPickerAndBinListChangeNotificationHandler g_pickerAndBinListNotices;

} // namespace
