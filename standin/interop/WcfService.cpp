#include "platform/interop/WcfService.h"

#include "standin/control/Calls.h"

bool CMorvWCFService::InitWCFServer()
{
    return standin::Ask("CMorvWCFService::InitWCFServer").Or(true, false);
}

void CMorvWCFService::StopWCFServer()
{
    standin::Record("CMorvWCFService::StopWCFServer");
}
