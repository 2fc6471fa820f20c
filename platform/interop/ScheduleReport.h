#pragma once

// The managed scheduling of reports: its windows, the schedules that the user has set up, and their runs.

#include "platform/host/ReportsLib/ScheduledReportsHelper.h"
#include "platform/windows/Types.h"

class ScheduleReportInterop
{
public:
    static HWND LaunchScheduleReportCenter(HWND parent, int x, int y, int width, int height);
    static void LaunchScheduleSetupWindow();
    // Offers the page at that address once; true when the user acknowledged it.
    static bool LaunchInformationalMessage(const char* address);
    static bool IsMorvRunningAsAdmin();

    // Copies the list.
    static void SetMemorizedRptDetails(const std::vector<MemorizedReportDetail>& details);
    static int GetNumberOfActiveSchedulesSetup();
    static void MakeSchedulesInactive();
    static bool RunScheduledReports();
    static bool ScheduledReportsCompanyFileUpgrade(int value);
    // Ends the layer's work on the company file that is closing.
    static void UnInitialize();
};
