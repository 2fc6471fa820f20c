#include "platform/host/AppServicesLib/FeaturePermission.h"

#include "standin/control/Calls.h"
#include "standin/control/Users.h"

int FeaturePermissionAvailableWithoutDelayedMsg(int feature, int action, std::uint8_t flag1, std::uint8_t flag2)
{
    return standin::Ask("FeaturePermissionAvailableWithoutDelayedMsg", feature, action, flag1, flag2)
        .Or(standin::HasRight(static_cast<ProgramFeature>(feature), static_cast<UserAction>(action)) ? 1 : 0);
}
