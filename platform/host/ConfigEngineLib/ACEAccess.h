#pragma once

#include "platform/host/UtilitiesLib/TString.h"

namespace ACE {

// The configuration engine.
class ACEAccess
{
public:
    // Empty for an unknown key.
    static Util::TString GetURLAddress(const char* key);
    static Util::TString GetFeatureParamAsString(const char* feature, const char* parameter, const char* fallback);
};

} // namespace ACE
