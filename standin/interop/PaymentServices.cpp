#include "platform/interop/PaymentServices.h"

#include "platform/windows/Bstr.h"
#include "platform/windows/CodePage.h"
#include "standin/control/Calls.h"

using namespace standin;

SPAWindowViewModel::SPAWindowViewModel()
{
    Record("SPAWindowViewModel::SPAWindowViewModel");
}

SPAWindowViewModel::~SPAWindowViewModel()
{
    Note("SPAWindowViewModel::~SPAWindowViewModel");
}

void SPAWindowViewModel::SetSPAPriorityCdInfo(BSTR priorityCode)
{
    Record("SPAWindowViewModel::SetSPAPriorityCdInfo",
           priorityCode ? AnsiFromWide(std::wstring_view(priorityCode, SysStringLen(priorityCode))) : std::string());
}

void SPAWindowViewModel::LaunchSPA()
{
    Record("SPAWindowViewModel::LaunchSPA");
}
