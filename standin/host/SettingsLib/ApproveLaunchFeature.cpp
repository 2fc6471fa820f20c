/*
 * Approves launching a feature: the constructor keeps the request, and ApproveAll offers
 * HasRight's verdict as the default answer. showMessage is only passed along to Ask.
 */
#include "platform/host/SettingsLib/ApproveLaunchFeature.h"

#include "standin/control/Calls.h"
#include "standin/control/Users.h"

ApproveLaunchFeature::ApproveLaunchFeature(ProgramFeature feature, UserAction action, bool showMessage)
    : m_feature(feature), m_action(action), m_showMessage(showMessage)
{
}

bool ApproveLaunchFeature::ApproveAll()
{
    return standin::Ask("ApproveLaunchFeature::ApproveAll", m_feature, m_action, m_showMessage)
        .Or(standin::HasRight(m_feature, m_action));
}
