/*
 * Creates and frees report criteria and opens standard reports from them. Criteria are counted in
 * an account that TCritEditNew lends from and TCritEditDelete takes back into, so the two calls
 * must pair up. CreateStdReport copies what it needs from the dates and the criterion, which
 * remain the caller's to free. The remaining functions set or count things on an open report and
 * accept null.
 */
#include "platform/host/ReportsLib/StandardReports.h"

#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"
#include "standin/control/Reports.h"
#include "standin/control/Windows.h"

using namespace standin;

namespace {

constexpr std::string_view kCriteria = "report criteria";

} // namespace

TCritEditTag* TCritEditNew()
{
    if (Fails("TCritEditNew"))
        return nullptr;
    AccountOf(kCriteria).Lend();
    return new TCritEditTag;
}

void TCritEditDelete(TCritEditTag* criterion)
{
    // A null delete is still noted, but it leaves the account alone because nothing was lent for
    // it.
    Note("TCritEditDelete", criterion != nullptr);
    if (!criterion)
        return;
    // The entries are reached through auxData, so they have to go first.
    if (criterion->auxData)
        delete criterion->auxData->entries;
    delete criterion->auxData;
    delete criterion;
    AccountOf(kCriteria).TakeBack();
}

HWND CreateStdReport(int report, const DateCritTag* dates, TCritEditTag** criterion, int flags, void* first,
                     void* second, int third, int fourth)
{
    if (Fails("CreateStdReport", report, dates != nullptr, criterion && *criterion, flags, first, second, third,
              fourth))
        return nullptr;
    ReportDefTag& opened = OpenReportWindow("Report " + std::to_string(report));
    opened.number = report;
    if (dates)
        opened.dates = *dates;
    // Both the pointer and what it points to may be null; the report then opens without a
    // criterion.
    if (criterion && *criterion)
    {
        opened.criterion = **criterion;
        // The plain copy shares the caller's auxData pointer. Clearing it keeps the report from
        // using memory that TCritEditDelete will free; the entries are copied into extras instead.
        opened.criterion.auxData = nullptr;
        if (const AuxReportData* extras = (*criterion)->auxData; extras && extras->entries)
            for (const AuxReportEntry& entry : *extras->entries)
                opened.extras.emplace_back(entry.code, entry.text.c_str());
    }
    // OpenReportWindow has just put the new frame in front, so this is its handle.
    return The<Desktop>().front;
}

void RptSet1099SummaryMode(ReportDefTag* report, LONG mode)
{
    Record("RptSet1099SummaryMode", report != nullptr, mode);
    if (report)
        report->summaryMode = mode;
}

void RptReGen(ReportDefTag* report)
{
    Record("RptReGen", report != nullptr);
    if (report)
        ++report->regenerations;
}

void RefreshReportToolbar(ReportDefTag* report)
{
    Record("RefreshReportToolbar", report != nullptr);
    if (report)
        ++report->toolbarRefreshes;
}
