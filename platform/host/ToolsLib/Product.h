#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// With everything, "Morvane Enterprise 2024".
Util::TString UtilGetProdName(bool withBrand, bool withEdition, bool withYear);

// Such as "R5", cut to fit.
void UtilGetReleaseStr(char* buffer, std::size_t size);
