#include "platform/interop/AddOns.h"
#include "platform/interop/CashflowOptimizer.h"
#include "platform/interop/ReadOnlyMode.h"
#include "platform/interop/TandryservicesFileDownloader.h"

#include "standin/control/Calls.h"

using standin::Ask;
using standin::Record;

void CRMAddOnLaunch::CRMAddOnLaunchWindow(BSTR text)
{
    Record("CRMAddOnLaunch::CRMAddOnLaunchWindow", text);
}

bool CRMAddOnLaunch::IsCRMConfigured()
{
    return Ask("CRMAddOnLaunch::IsCRMConfigured").Or(false);
}

bool CRMAddOnLaunch::iskillswitchEnabled()
{
    return Ask("CRMAddOnLaunch::iskillswitchEnabled").Or(false);
}

void CRMAddOnLaunch::resetCRMStatus()
{
    Record("CRMAddOnLaunch::resetCRMStatus");
}

void ECommerceAddOnLaunch::ECommerceAddOnLaunchWindow(BSTR text)
{
    Record("ECommerceAddOnLaunch::ECommerceAddOnLaunchWindow", text);
}

bool ECommerceAddOnLaunch::IsECommerceConfigured()
{
    return Ask("ECommerceAddOnLaunch::IsECommerceConfigured").Or(false);
}

bool ECommerceAddOnLaunch::IsECommercekillswitchEnabled()
{
    return Ask("ECommerceAddOnLaunch::IsECommercekillswitchEnabled").Or(false);
}

int ReadOnlyModeInterop::ShowReadOnlyViewMessage(const char* text, int value1, int value2, bool flag1, bool flag2,
                                                 bool flag3, bool flag4, bool flag5)
{
    return Ask("ReadOnlyModeInterop::ShowReadOnlyViewMessage", text, value1, value2, flag1, flag2, flag3, flag4, flag5)
        .Or(0, -1);
}

bool ReadOnlyModeInterop::SwitchSingleUserModeConfirmation()
{
    return Ask("ReadOnlyModeInterop::SwitchSingleUserModeConfirmation").Or(true, false);
}

bool MorvCFOptimizerInterop::LaunchMorvCFOptimizerWindow(std::int64_t value1, std::int64_t value2, bool& flag1,
                                                         bool& flag2)
{
    return Ask("MorvCFOptimizerInterop::LaunchMorvCFOptimizerWindow", value1, value2, flag1, flag2).Or(true, false);
}

void MorvCFOptimizerInterop::LaunchMorvCFOpimizerSuccessWindow(std::string text1, std::int64_t value1,
                                                               std::string text2, std::int64_t value2,
                                                               std::string text3)
{
    Record("MorvCFOptimizerInterop::LaunchMorvCFOpimizerSuccessWindow", text1, value1, text2, value2, text3);
}

void TandryservicesFileDownloaderInterop::DownloadTandryservices()
{
    Record("TandryservicesFileDownloaderInterop::DownloadTandryservices");
}
