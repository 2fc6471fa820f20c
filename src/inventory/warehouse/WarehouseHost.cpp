// What the warehouse screens ask of the host beside their orders: to open an order, the user's rights, a one-time
// message, the service's address, the order's task ids and the company's identifier for the pick-and-receive service.
// Nothing here catches.

#include "platform/host/AppServicesLib/CurrentDataFile.h"
#include "platform/host/CommandsUiLib/CCommandAndArgs.h"
#include "platform/host/CommandsUiLib/OneTimeMessages.h"
#include "platform/host/DatabaseLib/DBManager.h"
#include "platform/host/DbPrefsLib/DBPreferences.h"
#include "platform/host/SettingsLib/Permissions.h"
#include "platform/interop/AdvInventory.h"
#include "src/foundation/Log.h"
#include "src/foundation/Text.h"
#include "tessara/inventory.h"

#include <cstring>
#include <optional>
#include <string>

namespace {

// The command that opens the order; the assertion stands for a record number of 0, and nothing runs then.
int ShowOrder(ULONG recNum, const char* command)
{
    if (!Verify(recNum > 0, "recNum > 0"))
        return 0;
    ExecuteCommandInCurrentContext(CCommandAndArgs(Formatted(command, recNum)));
    return 1;
}

// The company's realm id, up to 256 bytes with its terminator; nothing, logged, when it cannot be had.
std::optional<std::string> RealmId()
{
    constexpr std::size_t kRealmIdSize = 256;
    const DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr();
    if (!file)
    {
        LogError("GetPRCCompanyGUID: Failed to get a valid RealmID for PRC");
        return std::nullopt;
    }
    char buffer[kRealmIdSize] = {};
    if (!file->GetStoredValue(DBMgr::StoredValueId::CoreRealmId, buffer, sizeof buffer).Succeeded())
    {
        LogError("GetPRCCompanyGUID: Failed to get a RealmID from SysInfo");
        return std::nullopt;
    }
    if (!buffer[0])
    {
        LogError("GetPRCCompanyGUID: RealmID is empty");
        return std::nullopt;
    }
    return std::string(buffer, strnlen(buffer, sizeof buffer));
}

// The identifier that the company file's own data holds; empty without an open file.
std::string CompanyFileGuid()
{
    const DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr();
    return file ? std::string(file->GetFileMetaData(GetMorvCurDataFSSpec()).guid.c_str()) : std::string();
}

} // namespace

int ShowTransaction(ULONG salesOrder)
{
    return ShowOrder(salesOrder, "morvw:salesordermenu?MasterRecordNumber=%lu");
}

int ShowTransaction_PO(ULONG purchaseOrder)
{
    return ShowOrder(purchaseOrder, "morvw:purchord?MasterRecordNumber=%lu");
}

bool CanUserCreateBill(bool showMessage)
{
    return FeaturePermissionAvailable(ProgramFeature::Bills, UserAction::Create, showMessage);
}

bool CanUserCreateItemReceipt(bool showMessage)
{
    return FeaturePermissionAvailable(ProgramFeature::ItemReceipts, UserAction::Create, showMessage);
}

bool HasItemListPrintPermission(bool showMessage)
{
    return FeaturePermissionAvailable(ProgramFeature::ItemList, UserAction::Print, showMessage);
}

int ShowOTMMsg(WORD id, const char* text)
{
    return OneTimeMessage(nullptr, id, nullptr, text, nullptr);
}

void GetWareHouseURL(BSTR* url)
{
    CAdvInventoryInterop::GetWareHouseURL(url);
}

void SetOrderTxnTaskIDs(std::int32_t first, std::int32_t second)
{
    CAdvInventoryInterop::SetTxnTaskIDs(first, second);
}

void GetPRCCompanyGUID(BSTR* id)
{
    Util::TString choice;
    DBPreferences::GetCompanyDBPreference("PRC_IDENTIFIER_TO_USE", choice);
    std::optional<std::string> found;
    if (!EqualsExactly(choice, "1"))
        found = CompanyFileGuid();
    else
        found = RealmId();
    if (found && id)
        *id = ToSystemBstr(*found).Detach();
}
