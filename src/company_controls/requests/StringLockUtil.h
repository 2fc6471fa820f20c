#pragma once

// The host's named locks, as the inter-company requests take them. The bridge keeps no record of them: the host
// counts each holder's grants, and each grant needs its own release.

#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"

class StringLockUtil
{
public:
    // Every status starts as this, and an acquire keeps it when another user holds the lock.
    static constexpr LONG kNotObtained = -1;
    static constexpr LONG kKeyTooLong = -9;
    static constexpr std::size_t kMaxKeyLength = 80;

    // Succeeds when the lock was granted. A key longer than kMaxKeyLength is refused without asking the host.
    static Util::Status AcquireStringLock(Util::TString key);
    // `status` is the host's: success, or StringLock's reason. The holds of the key that remain.
    static LONG ReleaseStringLock(Util::TString key, Util::Status& status);
};
