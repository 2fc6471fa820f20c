#include "platform/interop/ScheduleReport.h"

#include "standin/control/Calls.h"
#include "standin/control/ScheduledReports.h"
#include "standin/control/Windows.h"

using namespace standin;

HWND ScheduleReportInterop::LaunchScheduleReportCenter(HWND parent, int x, int y, int width, int height)
{
    return LaunchWindow("ScheduleReportInterop::LaunchScheduleReportCenter", parent, x, y, width, height);
}

void ScheduleReportInterop::LaunchScheduleSetupWindow()
{
    Record("ScheduleReportInterop::LaunchScheduleSetupWindow");
    ++The<ScheduledReports>().setupWindowOpenings;
}

bool ScheduleReportInterop::LaunchInformationalMessage(const char* address)
{
    const bool acknowledged = Ask("ScheduleReportInterop::LaunchInformationalMessage", address)
                                  .Or(The<ScheduledReports>().acknowledgesMessage);
    The<ScheduledReports>().offeredMessages.push_back(address ? address : "");
    return acknowledged;
}

bool ScheduleReportInterop::IsMorvRunningAsAdmin()
{
    return Ask("ScheduleReportInterop::IsMorvRunningAsAdmin").Or(The<ScheduledReports>().runningAsAdmin);
}

void ScheduleReportInterop::SetMemorizedRptDetails(const std::vector<MemorizedReportDetail>& details)
{
    Record("ScheduleReportInterop::SetMemorizedRptDetails", details.size());
    The<ScheduledReports>().windowReports = details;
}

int ScheduleReportInterop::GetNumberOfActiveSchedulesSetup()
{
    return Ask("ScheduleReportInterop::GetNumberOfActiveSchedulesSetup").Or(The<ScheduledReports>().activeSchedules);
}

void ScheduleReportInterop::MakeSchedulesInactive()
{
    Record("ScheduleReportInterop::MakeSchedulesInactive");
    The<ScheduledReports>().activeSchedules = 0;
}

bool ScheduleReportInterop::RunScheduledReports()
{
    return Ask("ScheduleReportInterop::RunScheduledReports").Or(The<ScheduledReports>().activeSchedules > 0);
}

bool ScheduleReportInterop::ScheduledReportsCompanyFileUpgrade(int value)
{
    return Ask("ScheduleReportInterop::ScheduledReportsCompanyFileUpgrade", value).Or(true);
}

void ScheduleReportInterop::UnInitialize()
{
    Record("ScheduleReportInterop::UnInitialize");
    ++The<ScheduledReports>().uninitialized;
}
