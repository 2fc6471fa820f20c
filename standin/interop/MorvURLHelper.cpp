#include "platform/interop/MorvURLHelper.h"

#include "standin/control/Calls.h"
#include "standin/control/Configuration.h"

using namespace standin;

std::string MorvURLHelper::GetWebURL(const std::string& urlKey, const std::string& section,
                                     const std::string& overrideKey)
{
    Record("MorvURLHelper::GetWebURL", urlKey, section, overrideKey);
    const Configuration& configuration = The<Configuration>();
    return Configured(configuration.remoteValues, {section, overrideKey}, Configured(configuration.urls, urlKey));
}
