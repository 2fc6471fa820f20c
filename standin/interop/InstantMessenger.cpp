#include "platform/interop/InstantMessenger.h"

#include "standin/control/Calls.h"

using namespace standin;

CMonitorMorvIM::CMonitorMorvIM()
{
    Record("CMonitorMorvIM::CMonitorMorvIM");
}

CMonitorMorvIM::~CMonitorMorvIM()
{
    Note("CMonitorMorvIM::~CMonitorMorvIM");
}

void CMonitorMorvIM::Monitor(ULONG value)
{
    Record("CMonitorMorvIM::Monitor", value);
}

void MorvIdentityStitchingInterop::LaunchMorvIdStitching(std::string& first, std::string& second)
{
    Record("MorvIdentityStitchingInterop::LaunchMorvIdStitching", first, second);
}
