// What the warehouse screens read of their pickers and bins: the vendor type that marks a vendor as a picker, the
// pickers as JSON, and the flags and time stamps that a change of either list leaves (WarehouseNotices.cpp raises
// them). Nothing here catches: what the host throws reaches the caller.

#include "platform/host/AppServicesLib/ListRights.h"
#include "platform/host/DatabaseLib/DBManager.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/EditListLib/ListLock.h"
#include "platform/host/EditListLib/ViewIter.h"
#include "platform/host/SettingsLib/PrefsTag.h"
#include "src/foundation/Json.h"
#include "src/foundation/Log.h"
#include "src/foundation/Owner.h"
#include "src/foundation/ReturnedText.h"
#include "src/foundation/WriteLock.h"
#include "src/inventory/warehouse/Warehouse.h"
#include "tessara/inventory.h"

#include <string>

using boost::property_tree::ptree;

namespace {

using ListLock = Owner<EdListLock*, EdListReleaseLockList>;

// Null when the lock was refused.
ListLock LockVendorTypes()
{
    LockReturnInfoType answer = kNoLock;
    ListLock lock(EdListLockList(GetVTypeListPtr(), &answer));
    return lock && answer.status == LockReturnInfoType::kGranted ? std::move(lock) : ListLock();
}

bool FindWarehouseUserType(CVendorType& type)
{
    return type.StringToItem(kWarehouseUser, SearchMode::QualifiedName, kWholeList) && type.IsValid();
}

// The stamps are read only from a company file that answers queries.
char* StampText(const char* key)
{
    Util::TString text;
    if (const DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr();
        file && file->GetDatabaseKind() != DBMgr::DatabaseKind::Legacy)
        DBPreferences::GetCompanyDBPreference(key, text);
    return LocalCopy(text.c_str());
}

void LowerFlag(void (PrefsTag::*flag)(bool))
{
    if (PrefsTag* preferences = PrefGetPrefHandle())
        (preferences->*flag)(false);
}

} // namespace

int AddVendorTypeForWarehouseManagement()
{
    CVendorType existing(0, FeatureType::Read);
    if (FindWarehouseUserType(existing))
    {
        LogWarning("AddVendorTypeForWarehouseManagement: This vendor type name is already added");
        return 0;
    }
    const ListLock lock = LockVendorTypes();
    if (!lock)
        return 0;
    CVendorType type(CAbstractEdListElement::kNewRecNum, FeatureType::Read);
    // A type that was not stored is not added: the answer says so, and the lock is given up all the same.
    return SUCCEEDED(type.SetName(kWarehouseUser, {})) && type.WriteToDisk(kWriteAndNotify) ? 1 : 0;
}

int RemoveVendorTypeForWarehouseManagement()
{
    const ListLock lock = LockVendorTypes();
    if (!lock)
        return 0;
    if (CVendorType type(0, FeatureType::Read); FindWarehouseUserType(type))
        type.DeleteElement(false, false, 0);
    return 1;
}

char* GetPickerList()
{
    ptree pickers;
    const CName blank(0, FeatureType::Read);
    if (ListPermissionAvailable(EdListTypeType::Names, kVendorsView, ListAction::Report, blank, false, 0))
    {
        EdListViewIter names(GetNameListPtr(), kVendorsView, HideType::ShowAll);
        CName name(0, FeatureType::Read);
        for (names.First(name); name.IsValid(); names.Next(name))
        {
            if (!HasWarehouseUserType(name))
                continue;
            ptree picker;
            picker.put("RecNum", std::to_string(name.GetRecNum()));
            picker.put("IsInActive", name.GetIsHidden() ? "1" : "0");
            picker.put("Name", name.GetName(nullptr, NameModType::Plain));
            picker.put("Type", "1");
            AppendChild(pickers, "", std::move(picker));
        }
    }
    ptree root;
    AppendChild(root, "PickerList", std::move(pickers));
    return LocalCopy(WriteJson(root, false));
}

int DoesBinListNeedUpdate()
{
    return CompanyFlag(&PrefsTag::IsBinsUpdated);
}

int DoesPickerListNeedUpdate()
{
    return CompanyFlag(&PrefsTag::IsPickerUpdated);
}

char* GetBinsUpdatedTimestamp()
{
    return StampText("BINS_UPDATED_TIMESTAMP");
}

char* GetPickerUpdatedTimestamp()
{
    return StampText("PICKER_UPDATED_TIMESTAMP");
}

void ResetBinsUpdateFlag()
{
    LowerFlag(&PrefsTag::SetBinsUpdated);
}

void ResetPickerUpdateFlag()
{
    LowerFlag(&PrefsTag::SetPickerUpdated);
}
