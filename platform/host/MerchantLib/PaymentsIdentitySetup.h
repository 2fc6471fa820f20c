#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// Raised where the host wants the payments identity set up, with the place that asks.
struct CNotifyPaymentsIdentitySetup
{
    Util::TString accessPoint;
};
