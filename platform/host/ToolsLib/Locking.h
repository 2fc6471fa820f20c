#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// The host's answer to a request for a multi-user lock.
struct LockReturnInfoType
{
    static constexpr std::uint32_t kGranted = 1;
    static constexpr std::uint32_t kHeldByOtherUser = 2;

    std::uint32_t status = 0;
    std::int32_t holder = -1;
    std::int64_t detail = 0;
};

// The name of the user who made the request fail; empty when there is none.
void WhoHasTheLock(const LockReturnInfoType& answer, Util::TString& holder);
