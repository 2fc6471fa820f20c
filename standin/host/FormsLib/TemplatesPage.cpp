#include "platform/host/FormsLib/TemplatesPage.h"

#include "standin/control/Calls.h"

void ELLaunchTemplatesPage(int choice)
{
    standin::Record("ELLaunchTemplatesPage", choice);
}
