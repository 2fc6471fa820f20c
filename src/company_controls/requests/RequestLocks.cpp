// Callers of the inter-company bridge hold a named lock of the host on a request while they work on it, so that no
// other user of the company file works on the same request.

#include "platform/host/ToolsLib/StringLock.h"
#include "src/company_controls/intercompany/ExportFrame.h"
#include "src/company_controls/requests/StringLockUtil.h"
#include "tessara/company_controls.h"

namespace {

// What AcquireLockOnRequest answers besides success.
constexpr int kRequestKeyTooLong = 12;
constexpr int kRequestLocked = 27; // by another user, or the host failed

} // namespace

int AcquireLockOnRequest(const char* key)
{
    constexpr const char* kHere = "AcquireLockOnRequest";
    return Guarded(0, MultiEntityComplaint(kHere, MECatch::Standard), [&] {
        LogInfo("MULTIENTITY::%s, Acquiring string lock", kHere);
        const Util::Status status = StringLockUtil::AcquireStringLock(key);
        if (status.Succeeded())
            return kMESucceeded;
        return status.Code() == StringLockUtil::kKeyTooLong ? kRequestKeyTooLong : kRequestLocked;
    });
}

void ReleaseLockOnRequest(const char* key)
{
    constexpr const char* kHere = "ReleaseLockOnRequest";
    Guarded(MultiEntityComplaint(kHere, MECatch::Standard), [&] {
        LogInfo("MULTIENTITY::%s, Releasing string lock", kHere);
        Util::Status status;
        const LONG count = StringLockUtil::ReleaseStringLock(key, status);
        if (status.Succeeded())
            LogInfo("MULTIENTITY::%s,Successfully released string lock, lock count for the key %d", kHere, count);
        else if (status.Code() == StringLock::kNoLockForKey)
            LogError("MULTIENTITY::%s, No lock was found for the key", kHere);
        else if (status.Code() == StringLock::kLockOfOtherUser)
            LogError("MULTIENTITY::%s, Attempted to release lock owned by another user", kHere);
        else
            LogError("MULTIENTITY::%s, Generic failure while releasing lock", kHere);
    });
}
