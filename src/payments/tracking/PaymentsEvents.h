#pragma once

#include "platform/windows/Types.h"

// The usage event of the payments features: sign-in, payment links and instant funding.
inline constexpr ULONG kPaymentsUsageEvent = 241;
