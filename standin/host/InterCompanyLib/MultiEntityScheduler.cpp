#include "platform/host/InterCompanyLib/MultiEntityScheduler.h"

#include "standin/control/Calls.h"
#include "standin/control/InterCompany.h"

using standin::InterCompany;
using standin::The;

MultiEntityScheduler::MultiEntityScheduler()
{
    The<InterCompany>().schedulers.insert(this);
}

MultiEntityScheduler::~MultiEntityScheduler()
{
    The<InterCompany>().schedulers.erase(this);
}

void MultiEntityScheduler::ProcessMsg()
{
    ++The<InterCompany>().schedulerRuns;
    standin::Note("MultiEntityScheduler::ProcessMsg");
}

void MESchedulerUtil::KillAnyExistingScheduler()
{
    standin::Note("MESchedulerUtil::KillAnyExistingScheduler");
    // Deleting a queued message withdraws it from the loop.
    auto& schedulers = The<InterCompany>().schedulers;
    while (!schedulers.empty())
        delete *schedulers.begin();
}
