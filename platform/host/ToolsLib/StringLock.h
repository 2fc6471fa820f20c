#pragma once

// The host's named multi-user locks: any text names one. Each grant to this user needs its own release; another user
// of the company file can hold one too.

#include "platform/host/ToolsLib/Locking.h"
#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"

class StringLock
{
public:
    // The codes that a release may leave in its status beside success.
    static constexpr LONG kNoLockForKey = -8;
    static constexpr LONG kLockOfOtherUser = -12;

    // True when granted. After a refusal `answer` tells WhoHasTheLock who holds it.
    static bool AcquireLock(const Util::TString& key, LockReturnInfoType& answer);
    // Gives up one of this user's holds of the key and sets `status`. The holds that remain.
    static LONG ReleaseLock(const Util::TString& key, Util::Status& status);
};
