#include "platform/interop/WcfService.h"
#include "tessara/foundation.h"

bool InitWCFServer()
{
    return CMorvWCFService::InitWCFServer();
}

void StopWCFServer()
{
    CMorvWCFService::StopWCFServer();
}
