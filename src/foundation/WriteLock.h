#pragma once

#include "platform/host/ToolsLib/Locking.h"
#include "src/foundation/Owner.h"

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
