#include "platform/host/FeatureServicesLib/WebConnectorApps.h"

#include "standin/control/Calls.h"
#include "standin/control/Company.h"

using namespace standin;

bool WebConnectorApps::IsWC3AppConfigured()
{
    const auto& company = The<CompanyState>();
    return Record("WebConnectorApps::IsWC3AppConfigured").Or(company.open && company.webConnectorApps);
}
