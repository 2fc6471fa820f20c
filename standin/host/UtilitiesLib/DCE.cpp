#include "platform/host/UtilitiesLib/DCE.h"

#include "standin/control/Calls.h"
#include "standin/control/Configuration.h"

using namespace standin;

namespace FileSystem {

int DCE::GetConfigEngineStatus()
{
    return Ask("DCE::GetConfigEngineStatus").Or(The<Configuration>().engineStatus, 0);
}

void DCE::GetValue2(const std::string& section, const std::string& key, std::string& value)
{
    Record("DCE::GetValue2", section, key);
    value = Configured(The<Configuration>().remoteValues, {section, key}, value);
}

void DCE::GetValue3(const std::string& section, const std::string& group, const std::string& key, std::string& value)
{
    Record("DCE::GetValue3", section, group, key);
    value = Configured(The<Configuration>().remoteValues, {section, group, key}, value);
}

} // namespace FileSystem
