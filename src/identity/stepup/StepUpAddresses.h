#pragma once

// Query parameters that follow an address, with the separator that the address calls for: "?" when it has no query
// yet, nothing when its query has no parameter or ends in "&", else "&".

#include "platform/host/UtilitiesLib/TString.h"

#include <ostream>

// The address, then "userId=" and the id.
void appendUserId(std::ostream& stream, const Util::TString& address, const Util::TString& userId);
// The address, then "CheckU=1&userId=" and the id.
void appendCheckUserAndUserId(std::ostream& stream, const Util::TString& address, const Util::TString& userId);
