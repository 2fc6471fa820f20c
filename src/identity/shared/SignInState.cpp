#include "src/identity/shared/SignInState.h"

#include "platform/host/DatabaseLib/DBManager.h"
#include "src/foundation/Guard.h"
#include "src/foundation/Text.h"
#include "tessara/identity.h"

bool UserHasOAuthTokens()
{
    std::string tokens;
    static_cast<void>(GetIdentityManagerOAuthTokens(tokens));
    return !tokens.empty();
}

bool HasPaymentsRealm()
{
    const auto report = [](const Failure&) {
        LogError("DoesPaymentRealmExists: Exception is DoesPaymentRealmExists.");
    };
    return Guarded(false, report, [] {
        const DBMgr::IDBFileMgr* file = DBMgr::DBManager::GetActiveFileMgr();
        if (!file)
            return false;
        Util::TString authId;
        if (file->GetPaymentsAuthId(authId).Failed())
            LogError("DoesPaymentRealmExists: Could not get AuthId from DB");
        return !authId.IsEmpty();
    });
}
