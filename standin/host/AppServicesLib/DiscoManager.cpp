#include "platform/host/AppServicesLib/DiscoManager.h"

#include "standin/control/Calls.h"
#include "standin/control/TaskQueue.h"

using namespace standin;

DM::DiscoManager* DM::DiscoManager::GetInstance()
{
    return &The<DiscoManager>();
}

bool DM::DiscoManager::IsFeatureAccessPointEnabled(const char* accessPoint)
{
    const std::string name = accessPoint ? accessPoint : "";
    return Ask("DiscoManager::IsFeatureAccessPointEnabled", name).Or(The<FeatureAccessPoints>().enabled.contains(name));
}
