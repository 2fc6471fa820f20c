#pragma once

#include "platform/windows/Types.h"

// The company's preferences for time, estimates and jobs.
struct TEJPrefsType
{
    static constexpr DWORD kEstimating = 0x1;
    static constexpr DWORD kTimeTracking = 0x2;

    DWORD flags = 0;
};

// Null while no company is open.
const TEJPrefsType* PrefGetTejPrefHandle();
