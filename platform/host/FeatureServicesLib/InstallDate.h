#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// Leaves the text as it is when the date is not known.
void GetInstallDate(Util::TString& date);
