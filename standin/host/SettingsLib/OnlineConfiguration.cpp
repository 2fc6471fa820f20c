/*
 * Looks up a service URL by name in the configuration; a null name is looked up as an empty one.
 */
#include "platform/host/SettingsLib/OnlineConfiguration.h"

#include "standin/control/Calls.h"
#include "standin/control/Configuration.h"

void GetOCDableAWSUrl(const char* name, Util::TString& url)
{
    standin::Record("GetOCDableAWSUrl", name);
    url = standin::Configured(standin::The<standin::Configuration>().urls, std::string(name ? name : "")).c_str();
}
