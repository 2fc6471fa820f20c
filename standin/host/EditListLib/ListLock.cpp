#include "platform/host/EditListLib/ListLock.h"

#include "standin/control/Calls.h"
#include "standin/control/Locks.h"

struct EdListLock
{
    EdListTypeType list;
    bool granted;
};

EdListLock* EdListLockList(EdListTag* list, LockReturnInfoType* answer)
{
    if (standin::Fails("EdListLockList", list ? static_cast<int>(list->type) : 0) || !list)
        return nullptr;
    LockReturnInfoType given;
    const bool granted = standin::AcquireLock(standin::ListLock(list->type), &given);
    if (answer)
        *answer = given;
    return new EdListLock{list->type, granted};
}

void EdListReleaseLockList(EdListLock* lock)
{
    standin::Note("EdListReleaseLockList");
    if (lock && lock->granted)
        standin::ReleaseLock(standin::ListLock(lock->list));
    delete lock;
}
