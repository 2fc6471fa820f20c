#include "platform/interop/DTMAwareness.h"

#include "standin/control/Calls.h"

using namespace standin;

void DTMAwarenessInterop::InitDTM()
{
    Record("DTMAwarenessInterop::InitDTM");
}

void DTMAwarenessInterop::DestroyDTM()
{
    Record("DTMAwarenessInterop::DestroyDTM");
}

void DTMAwarenessInterop::ShowCampaign(int first, int second)
{
    Record("DTMAwarenessInterop::ShowCampaign", first, second);
}

void DTMAwarenessInterop::SwitchOffDTM(bool off)
{
    Record("DTMAwarenessInterop::SwitchOffDTM", off);
}
