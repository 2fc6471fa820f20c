/*
 * Takes and releases the host's named locks and turns the answers into statuses. An acquire checks
 * the key's length, then asks the host, and after a refusal looks up the holder for the log alone.
 * A release returns the host's status and its count unchanged. No state is kept between calls.
 */
#include "src/company_controls/requests/StringLockUtil.h"

#include "platform/host/ToolsLib/StringLock.h"
#include "src/foundation/Log.h"
#include "src/foundation/WriteLock.h"

Util::Status StringLockUtil::AcquireStringLock(Util::TString key)
{
    constexpr const char* kHere = "StringLockUtil::AcquireStringLock";
    // A key of exactly 80 characters still goes to the host; one of 81 does not.
    if (key.Length() > kMaxKeyLength)
    {
        LogError("STRINGLOCKUTIL::%s, key length is more than max key length", kHere);
        return Util::Status(kKeyTooLong);
    }
    LockReturnInfoType answer = kNoLock;
    if (StringLock::AcquireLock(key, answer))
    {
        LogInfo("STRINGLOCKUTIL::%s, successfully obtained lock", kHere);
        return Util::Status::Success();
    }
    Util::TString holder;
    WhoHasTheLock(answer, holder);
    LogInfo("STRINGLOCKUTIL::%s, key is locked by another user: %s", kHere, holder.IsEmpty() ? "Unknown" : holder);
    return Util::Status(kNotObtained);
}

LONG StringLockUtil::ReleaseStringLock(Util::TString key, Util::Status& status)
{
    constexpr const char* kHere = "StringLockUtil::ReleaseStringLock";
    // Set beforehand, so that the status reads as a failure until the host writes its own.
    status = Util::Status(kNotObtained);
    const LONG count = StringLock::ReleaseLock(key, status);
    if (status.Succeeded())
        LogInfo("STRINGLOCKUTIL::%s, successfully released lock", kHere);
    else
        LogInfo("STRINGLOCKUTIL::%s, failed to release lock", kHere);
    return count;
}
