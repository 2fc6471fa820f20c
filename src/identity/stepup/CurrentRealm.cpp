#include "src/identity/stepup/CurrentRealm.h"

#include "src/foundation/Guard.h"
#include "src/identity/shared/Deployment.h"
#include "src/identity/shared/RealmId.h"
#include "src/payroll/FundingMgrHelper.h"

namespace {

using RealmReader = bool (*)(Util::TString& realmId);

// Takes the realm that `read` gives when it is the file's own.
bool TakeIfFileRealm(CurrentRealm& realm, const Util::TString& fileRealm, RealmReader read, bool core,
                     const char* assetId)
{
    Util::TString candidate;
    read(candidate);
    if (fileRealm != candidate)
        return false;
    realm.isCoreRealm = core;
    realm.assetId = assetId;
    realm.realmId = candidate;
    return true;
}

} // namespace

CurrentRealm::CurrentRealm()
{
    const auto failed = [this] {
        LogError("Failed in CurrentRealm constructor. No Realm information available");
        isCoreRealm = false;
    };
    Guarded(failed, [this] {
        const Util::TString fileRealm = ReadRealmId();
        if (fileRealm.IsEmpty())
        {
            isCoreRealm = false;
            LogError("Tovra StepUp No Realm available on file. Cannot proceed");
            return;
        }
        if (TakeIfFileRealm(*this, fileRealm, CFundingHelper::CMorvDTData::getCoreRealm, true, kDesktopOfferingId))
            return;
        LogInfo("Tovra StepUp Core Realm not available on file. Trying with payments realm");
        if (TakeIfFileRealm(*this, fileRealm, CFundingHelper::CMorvDTData::getPaymentsRealm, false,
                            kPaymentsSignInAssetId))
            return;
        LogError("Tovra StepUp Unable to match Realm with Core or Payment Realm. Cannot proceed");
        isCoreRealm = false;
        realmId.Clear();
        assetId.Clear();
    });
}
