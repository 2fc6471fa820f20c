#include "platform/host/ConfigEngineLib/ACEAccess.h"

#include "standin/control/Calls.h"
#include "standin/control/Configuration.h"

using namespace standin;

namespace ACE {

Util::TString ACEAccess::GetURLAddress(const char* key)
{
    Record("ACEAccess::GetURLAddress", key);
    return key ? Configured(The<Configuration>().urls, std::string(key)) : "";
}

Util::TString ACEAccess::GetFeatureParamAsString(const char* feature, const char* parameter, const char* fallback)
{
    Record("ACEAccess::GetFeatureParamAsString", feature, parameter, fallback);
    if (!feature || !parameter)
        return fallback;
    const Configuration::Path path = {feature, parameter};
    return Configured(The<Configuration>().featureParameters, path, fallback ? fallback : "");
}

} // namespace ACE
