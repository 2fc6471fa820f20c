#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// The path of the open company file, empty while none is open.
Util::TString GetMorvCurDataFSSpec();
