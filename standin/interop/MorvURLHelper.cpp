#include "platform/interop/MorvURLHelper.h"

#include "standin/control/Calls.h"
#include "standin/control/Configuration.h"

using namespace standin;

std::string MorvURLHelper::GetWebURL(const std::string& urlKey, const std::string& section, const std::string& key)
{
    Record("MorvURLHelper::GetWebURL", urlKey, section, key);
    const Configuration& configuration = The<Configuration>();
    const std::string remote = Configured(configuration.remoteValues, {section, key});
    return remote.empty() ? Configured(configuration.urls, urlKey) : remote;
}
