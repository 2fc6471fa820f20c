#pragma once

// A multi-user lock on a whole list, as taken before adding several of its records.

#include "platform/host/EditListLib/EdList.h"
#include "platform/host/ToolsLib/Locking.h"

struct EdListLock;

// Null when there is no list to lock. Otherwise a lock object to give back to EdListReleaseLockList, whether or not
// the lock was granted: `answer` says (status LockReturnInfoType::kGranted when it was).
EdListLock* EdListLockList(EdListTag* list, LockReturnInfoType* answer);
void EdListReleaseLockList(EdListLock* lock);
