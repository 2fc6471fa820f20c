/*
 * Gives access to one shared enforcement state and answers its error categories with a copy of the
 * rule errors held by the maintenance alerts.
 */
#include "platform/host/FeatureServicesLib/ProtocolEnforcementState.h"

#include "standin/control/Alerts.h"
#include "standin/control/Calls.h"

using namespace standin;

ProtocolEnforcementState& ProtocolEnforcementState::getInstance()
{
    return The<ProtocolEnforcementState>();
}

std::vector<EnforcementRuleErrorCategory> ProtocolEnforcementState::GetErrorCategories() const
{
    Record("ProtocolEnforcementState::GetErrorCategories");
    return The<MaintenanceAlerts>().ruleErrors;
}
