#pragma once

// What the lending pages share beyond the helper's class: the hosts of their built-in addresses, and the access point
// and tracking code of the latest lending request, which the app shell's address completion reads later.

#include "platform/host/UtilitiesLib/TString.h"

inline constexpr const char* kLendingPagesHost = "https://capital.morvane.com";
inline constexpr const char* kDownloadContentHost = "https://downloads.morvane.com";

// Empty until the first lending request; each request replaces both.
Util::TString& FundingLaunchSource();
Util::TString& FundingLaunchTrack();
