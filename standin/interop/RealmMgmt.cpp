#include "platform/interop/RealmMgmt.h"

#include "standin/control/Calls.h"

bool RealmMgmtManagedCPP::LaunchRFAWorkflowOnCFOpen()
{
    return standin::Ask("RealmMgmtManagedCPP::LaunchRFAWorkflowOnCFOpen").Or(true);
}
