#pragma once

#include "platform/windows/Types.h"

// What Sync401kData gives when the user stopped the sync.
inline constexpr HRESULT kSyncAborted = static_cast<HRESULT>(0x80004004);

// The host's exchange with the 401(k) provider.
class Hcm401kSyncUtil
{
public:
    // Asks the provider for the company's status, which HcmHelper::GetGuidelineStatus then gives.
    bool GetGuidelineStatusFromPSP();
    // S_OK, kSyncAborted, or another failure.
    HRESULT Sync401kData();
    // True when the provider's answer changed the prospect's status.
    bool UpdateProspectStatus();
};
