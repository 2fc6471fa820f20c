#pragma once

// The managed side of three payroll features: the payroll liability reminders, the time-tracking product and the
// 401(k) plan of an outside provider. What their numbers and texts mean is theirs; the bridge passes them on.

#include "platform/windows/Types.h"

#include <string>

class PayLiabilityReminderSync
{
public:
    static bool SyncPayrollLiabEvents(int kind, std::string data);
};

class TandrySync
{
public:
    static void DeleteTandryAuthToken();
    // The address with what the product adds to it, as a BSTR that the caller frees; null or empty for none.
    static BSTR GetHydratedUrl(BSTR url);
    static bool SyncData(std::string data);
    static void ResetTandryViaResetPellionIDSettings();
};

class Hcm401kSync
{
public:
    static bool SyncData(std::string data);
    static bool LaunchMissingEmployeeInformationPopup();
    static void Refresh();
};
