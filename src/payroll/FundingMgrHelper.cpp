#include "src/payroll/FundingMgrHelper.h"

#include "platform/host/DatabaseLib/DBManager.h"
#include "src/foundation/Guard.h"

#include <array>

bool CFundingHelper::CMorvDTData::getCoreRealm(Util::TString& realmId)
{
    realmId.Clear();
    const DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr();
    if (!file)
        return false;
    std::array<char, 257> buffer{};
    if (file->GetStoredValue(DBMgr::StoredValueId::CoreRealmId, buffer.data(), buffer.size()).Succeeded())
        realmId = buffer.data();
    else
        LogInfo("getCoreRealm: Could not get Corel Realm from DB");
    return !realmId.IsEmpty();
}

bool CFundingHelper::CMorvDTData::getPaymentsRealm(Util::TString& realmId)
{
    realmId.Clear();
    Guarded([] { LogError("getPaymentsRealm: Encountered Exception"); },
            [&] {
                const DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr();
                if (file && !file->GetPaymentsAuthId(realmId).Succeeded())
                    LogError("getPaymentsRealm: Could not get AuthId from DB");
            });
    return !realmId.IsEmpty();
}
