#include "platform/host/ToolsLib/StringLock.h"

#include "standin/control/Calls.h"
#include "standin/control/Locks.h"

using namespace standin;

bool StringLock::AcquireLock(const Util::TString& key, LockReturnInfoType& answer)
{
    if (Fails("StringLock::AcquireLock", key.c_str()))
        return false;
    return standin::AcquireLock(NamedLock(key.c_str()), &answer);
}

LONG StringLock::ReleaseLock(const Util::TString& key, Util::Status& status)
{
    if (Fails("StringLock::ReleaseLock", key.c_str()))
    {
        status = Util::Status::Failure();
        return 0;
    }
    const std::string resource = NamedLock(key.c_str());
    if (LockCount(resource) == 0)
    {
        status = Util::Status(IsLockedByOtherUser(resource) ? kLockOfOtherUser : kNoLockForKey);
        return 0;
    }
    standin::ReleaseLock(resource);
    status = Util::Status::Success();
    return LockCount(resource);
}
