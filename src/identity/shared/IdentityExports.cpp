// The identity facts that the rest of the bridge and the host read.

#include "platform/host/DatabaseLib/DBManager.h"
#include "src/foundation/ReturnedText.h"
#include "tessara/identity.h"

char* GetRealmId()
{
    Util::TString realmId;
    if (const DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr())
        if (!file->GetRealmId(realmId).Succeeded())
            return nullptr;
    return LocalCopy(realmId);
}
