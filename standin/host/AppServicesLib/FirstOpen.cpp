#include "platform/host/AppServicesLib/FirstOpen.h"

#include "standin/control/Calls.h"
#include "standin/control/Company.h"

using namespace standin;

bool IsFirstTimeOpenAfterUpgrade()
{
    return Record("IsFirstTimeOpenAfterUpgrade").Or(The<CompanyState>().firstOpenAfterUpgrade);
}

void SetIsFirstTimeOpen(bool firstTime)
{
    Record("SetIsFirstTimeOpen", firstTime);
    The<CompanyState>().firstTimeOpen = firstTime;
}
