#include "platform/host/AppServicesLib/SignInChoices.h"

#include "standin/control/Calls.h"

int CanUseSecondaryAccount(int context)
{
    return standin::Ask("CanUseSecondaryAccount", context).Or(0);
}

int IsGuestUserWorkflowDisabled()
{
    return standin::Ask("IsGuestUserWorkflowDisabled").Or(0);
}
