#pragma once

// The task that the host registers with the operating system to run memorised reports on a schedule, and the
// memorised reports that it can run. Cheap to make: callers make one for each call.

#include "platform/host/UtilitiesLib/TString.h"

#include <string>
#include <tuple>
#include <vector>

// One memorised report as the scheduling window lists it: its record number, name, state and full name, as texts.
using MemorizedReportDetail = std::tuple<std::string, std::string, std::string, std::string>;

class ScheduledReportsHelper
{
public:
    bool SetupScheduleReportTask();
    bool DeleteScheduleReportTask();
    // True when the task is enabled afterwards.
    bool EnableScheduleReportTaskIfDisabled();
    bool ScheduleReportTaskExists();
    // Whether the product's remote switch has turned scheduled reports off.
    bool IsScheduledReportDeactivatedFromOCD();

    // The reports outside any group, which are the ones that can be scheduled.
    void GetNumberOfMemorizedReports(int& count);
    // Counted from 0 in the list's order; empty beyond the last.
    Util::TString GetNameOfNthMemorizedReport(int n);
    // Appends one detail a report, in the list's order.
    void GetMemorizedReportDetails(std::vector<MemorizedReportDetail>& details);
};
