#include "platform/host/PayrollModelLib/Hcm401kSyncUtil.h"

#include "standin/control/Calls.h"

using namespace standin;

bool Hcm401kSyncUtil::GetGuidelineStatusFromPSP()
{
    return Ask("Hcm401kSyncUtil::GetGuidelineStatusFromPSP").Or(true, false);
}

HRESULT Hcm401kSyncUtil::Sync401kData()
{
    return Ask("Hcm401kSyncUtil::Sync401kData").Or(S_OK, E_FAIL);
}

bool Hcm401kSyncUtil::UpdateProspectStatus()
{
    return Ask("Hcm401kSyncUtil::UpdateProspectStatus").Or(false, false);
}
