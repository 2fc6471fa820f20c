#pragma once

// Scheduled reports: the host's task, what the managed scheduling layer holds and has been asked. The memorised
// reports themselves are records of the company's list (standin/control/Lists.h, MemorizedReportRecord).

#include "platform/host/ReportsLib/ScheduledReportsHelper.h"

#include <string>
#include <vector>

namespace standin {

struct ScheduledReports
{
    bool taskExists = false;
    bool taskEnabled = false;
    bool deactivatedFromOcd = false;
    bool runningAsAdmin = false;
    // What the user does with the informational message: true acknowledges it.
    bool acknowledgesMessage = true;
    std::vector<std::string> offeredMessages; // their addresses
    int setupWindowOpenings = 0;
    std::vector<MemorizedReportDetail> windowReports; // as the layer was last given them
    int activeSchedules = 0;
    int uninitialized = 0;
};

} // namespace standin
