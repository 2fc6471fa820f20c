#include "platform/host/DomainLib/HomePage.h"

#include "standin/control/Calls.h"
#include "standin/control/Counters.h"

void SetHomePageUndepositedFundCount(int controlId, int count)
{
    standin::Record("SetHomePageUndepositedFundCount", controlId, count);
    standin::The<standin::Counters>().homePage[controlId] = count;
}
