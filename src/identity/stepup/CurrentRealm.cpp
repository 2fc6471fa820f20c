#include "src/foundation/Guard.h"
#include "src/identity/shared/RealmId.h"
#include "src/identity/shared/Deployment.h"
#include "src/identity/stepup/TovraUser.h"
#include "src/payroll/FundingMgrHelper.h"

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
        Util::TString coreRealm;
        CFundingHelper::CMorvDTData::getCoreRealm(coreRealm);
        if (fileRealm == coreRealm)
        {
            isCoreRealm = true;
            assetId = kDesktopOfferingId;
            realmId = coreRealm;
            return;
        }
        LogInfo("Tovra StepUp Core Realm not available on file. Trying with payments realm");
        Util::TString paymentsRealm;
        CFundingHelper::CMorvDTData::getPaymentsRealm(paymentsRealm);
        if (fileRealm == paymentsRealm)
        {
            isCoreRealm = false;
            assetId = kPaymentsSignInAssetId;
            realmId = paymentsRealm;
            return;
        }
        LogError("Tovra StepUp Unable to match Realm with Core or Payment Realm. Cannot proceed");
        isCoreRealm = false;
        realmId.Clear();
        assetId.Clear();
    });
}
