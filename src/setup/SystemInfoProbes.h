#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// The product's version description, as the probe by number gives it. The export of the same name gives the
// version's number instead.
namespace SystemProbes {

Util::TString GetMorvVersion();

} // namespace SystemProbes
