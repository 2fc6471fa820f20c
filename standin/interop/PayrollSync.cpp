#include "platform/interop/PayrollSync.h"

#include "standin/control/Calls.h"

using namespace standin;

bool PayLiabilityReminderSync::SyncPayrollLiabEvents(int kind, std::string data)
{
    return Ask("PayLiabilityReminderSync::SyncPayrollLiabEvents", kind, data).Or(true, false);
}

void TandrySync::DeleteTandryAuthToken()
{
    Record("TandrySync::DeleteTandryAuthToken");
}

// Unscripted, the product gives the address back as it was.
BSTR TandrySync::GetHydratedUrl(BSTR url)
{
    const std::string given = url ? Narrowed(url) : std::string();
    return Ask("TandrySync::GetHydratedUrl", url).Bstr(given.c_str());
}

bool TandrySync::SyncData(std::string data)
{
    return Ask("TandrySync::SyncData", data).Or(true, false);
}

void TandrySync::ResetTandryViaResetPellionIDSettings()
{
    Record("TandrySync::ResetTandryViaResetPellionIDSettings");
}

bool Hcm401kSync::SyncData(std::string data)
{
    return Ask("Hcm401kSync::SyncData", data).Or(true, false);
}

bool Hcm401kSync::LaunchMissingEmployeeInformationPopup()
{
    return Ask("Hcm401kSync::LaunchMissingEmployeeInformationPopup").Or(true, false);
}

void Hcm401kSync::Refresh()
{
    Record("Hcm401kSync::Refresh");
}
