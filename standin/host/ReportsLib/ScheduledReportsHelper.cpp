/*
 * Keeps the state of the scheduled report task and lists the memorized reports. The task methods
 * share two flags in ScheduledReports, and here taskEnabled is only ever set while taskExists is
 * set too. The report methods read the top level of the memorized report list by position, turn a
 * position into a record number, and look the record up by that number.
 */
#include "platform/host/ReportsLib/ScheduledReportsHelper.h"

#include "standin/control/Calls.h"
#include "standin/control/Lists.h"
#include "standin/control/ScheduledReports.h"

using namespace standin;

namespace {

ScheduledReports& State()
{
    return The<ScheduledReports>();
}

const ListStore& Reports()
{
    return ListStore::Of(EdListTypeType::MemorizedReports);
}

} // namespace

bool ScheduledReportsHelper::SetupScheduleReportTask()
{
    if (Fails("ScheduledReportsHelper::SetupScheduleReportTask"))
        return false;
    // A new task starts enabled. Calling this again on a disabled task enables it, since both
    // flags are simply set.
    State().taskExists = State().taskEnabled = true;
    return true;
}

bool ScheduledReportsHelper::DeleteScheduleReportTask()
{
    // Deleting a task that does not exist fails, so a second delete in a row returns false.
    if (Fails("ScheduledReportsHelper::DeleteScheduleReportTask") || !State().taskExists)
        return false;
    State().taskExists = State().taskEnabled = false;
    return true;
}

bool ScheduledReportsHelper::EnableScheduleReportTaskIfDisabled()
{
    if (Fails("ScheduledReportsHelper::EnableScheduleReportTaskIfDisabled") || !State().taskExists)
        return false;
    // The assignment is also the result: true whether the task was disabled or already enabled.
    return State().taskEnabled = true;
}

bool ScheduledReportsHelper::ScheduleReportTaskExists()
{
    return Record("ScheduledReportsHelper::ScheduleReportTaskExists").Or(State().taskExists);
}

bool ScheduledReportsHelper::IsScheduledReportDeactivatedFromOCD()
{
    return Record("ScheduledReportsHelper::IsScheduledReportDeactivatedFromOCD").Or(State().deactivatedFromOcd);
}

void ScheduledReportsHelper::GetNumberOfMemorizedReports(int& count)
{
    count = Record("ScheduledReportsHelper::GetNumberOfMemorizedReports").Or(Reports().CountAtTopLevel());
}

// The list's top level in order is an index: the n-th report is found without walking the ones before it.
Util::TString ScheduledReportsHelper::GetNameOfNthMemorizedReport(int n)
{
    Record("ScheduledReportsHelper::GetNameOfNthMemorizedReport", n);
    const int recNum = Reports().NthAtTopLevel(n);
    // Record number 0 means there is no n-th report, and the name is then empty instead of being
    // looked up.
    return recNum ? InList<MemorizedReportRecord>(recNum).name : std::string();
}

void ScheduledReportsHelper::GetMemorizedReportDetails(std::vector<MemorizedReportDetail>& details)
{
    Record("ScheduledReportsHelper::GetMemorizedReportDetails");
    // Positions run from 0 to the count less one. Entries are appended, so anything the caller
    // already had in details stays in front.
    for (int n = 0; n < Reports().CountAtTopLevel(); ++n)
    {
        const int recNum = Reports().NthAtTopLevel(n);
        const MemorizedReportRecord& report = InList<MemorizedReportRecord>(recNum);
        details.emplace_back(std::to_string(recNum), report.name, report.hidden ? "Inactive" : "Active",
                             Reports().At(recNum).qualifiedName);
    }
}
