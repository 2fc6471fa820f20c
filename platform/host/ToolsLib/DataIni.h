#pragma once

#include "platform/host/UtilitiesLib/TString.h"

// The name of the product's data ini file, as the functions of UtilitiesLib/PrivateProfile.h take it.
const char* GetMorvDataIniFileName();

// The full path of a file in the data ini's folder.
Util::TString GetMorvDataIniFilePath(const char* fileName);
