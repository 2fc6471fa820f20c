#pragma once

#include "platform/host/SettingsLib/Permissions.h"

// Asks whether the current user may start a feature; with `showMessage` the host explains a refusal.
class ApproveLaunchFeature
{
public:
    ApproveLaunchFeature(ProgramFeature feature, UserAction action, bool showMessage);

    bool ApproveAll();

private:
    ProgramFeature m_feature;
    UserAction m_action;
    bool m_showMessage;
};
