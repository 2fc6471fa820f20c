#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// The running product's build number, as text.
Util::TString GetBuildNo();
