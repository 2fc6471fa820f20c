#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// Today by the host's clock, as the sign-in preferences keep their dates: "03/15/2024".
Util::TString TodayAsPreferenceDate();
