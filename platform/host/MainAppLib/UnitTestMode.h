#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// The host's unit-test mode: "UnitTest" while the host runs under its own tests, else another text.
void GetUnitTestMode(Util::TString& mode);
