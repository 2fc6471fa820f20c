#pragma once

#include "platform/host/ToolsLib/Locking.h"
#include "src/foundation/Owner.h"

// A lock as the host is first asked for it: nothing granted yet.
inline constexpr LockReturnInfoType kNoLock{0, -1, 0};
// The host's status of a lock that no one has asked for yet.
inline constexpr LONG kLockNotTried = static_cast<LONG>(0x8004102E);

// The multi-user write lock of a transaction or a list element. It must end before the object that it locks.
template <class Lockable>
using WriteLock = Owner<Lockable*, &Lockable::ReleaseWriteLock>;

// Empty when the lock is refused; `answer` then tells WhoHasTheLock why.
template <class Lockable>
[[nodiscard]] WriteLock<Lockable> TakeWriteLock(Lockable& object, LockReturnInfoType& answer)
{
    // A list element answers with a flag, a transaction with a status.
    const auto result = object.AcquireWriteLock(&answer);
    const bool granted = std::is_same_v<decltype(result), const bool> ? result : SUCCEEDED(result);
    return WriteLock<Lockable>(granted ? &object : nullptr);
}

template <class Lockable>
[[nodiscard]] WriteLock<Lockable> TakeWriteLock(Lockable& object)
{
    LockReturnInfoType answer;
    return TakeWriteLock(object, answer);
}
