/*
 * Opens report windows and answers the ribbon's report commands. OpenReportWindow adds an entry to
 * the shared Reports store, gives it a frame and a manager window, and brings the frame to the
 * front. The ribbon commands change no report here: they hand their arguments to Ask, with the
 * report reduced to whether it is null, and offer S_OK and E_FAIL as results.
 */
#include "platform/host/ReportsLib/ReportRibbon.h"

#include "standin/control/Reports.h"
#include "standin/control/Windows.h"

using namespace standin;

ReportDefTag& standin::OpenReportWindow(const std::string& title)
{
    // This entry's address goes to AddWindow and back to the caller, so the entry must not move
    // within open while they use it.
    ReportDefTag& report = The<Reports>().open.emplace_back();
    const HWND window = AddWindow({.name = "report", .parent = MainWindow(), .record = &report});
    report.manager.window = AddWindow({.name = "report manager", .title = title, .parent = window});
    The<Desktop>().front = window;
    return report;
}

FormMgrTag* RptGetFormMgr(ReportDefTag* report)
{
    // Null covers both a null report and one without a manager; otherwise the pointer leads into
    // the report and lasts no longer than it does.
    return report && report->hasManager ? &report->manager : nullptr;
}

LONG RibbonButtonBarProc(ReportDefTag* report, short buttonId)
{
    return Ask("RibbonButtonBarProc", report != nullptr, buttonId).Or(S_OK, E_FAIL);
}

LONG RibbonRptDoCommand(ReportDefTag* report, short commandId)
{
    return Ask("RibbonRptDoCommand", report != nullptr, commandId).Or(S_OK, E_FAIL);
}

LONG RibbonRptDateRange(ReportDefTag* report, ULONG range)
{
    return Ask("RibbonRptDateRange", report != nullptr, range).Or(S_OK, E_FAIL);
}

LONG RibbonRptQuickControlBasis(ReportDefTag* report, ULONG basis)
{
    return Ask("RibbonRptQuickControlBasis", report != nullptr, basis).Or(S_OK, E_FAIL);
}

LONG RibbonRptShowColumns(ReportDefTag* report, ULONG columns)
{
    return Ask("RibbonRptShowColumns", report != nullptr, columns).Or(S_OK, E_FAIL);
}

LONG RibbonRptFromDate(ReportDefTag* report, LONG first, LONG second, LONG third)
{
    return Ask("RibbonRptFromDate", report != nullptr, first, second, third).Or(S_OK, E_FAIL);
}

LONG RibbonRptToDate(ReportDefTag* report, LONG first, LONG second, LONG third)
{
    return Ask("RibbonRptToDate", report != nullptr, first, second, third).Or(S_OK, E_FAIL);
}

LONG CReportModifierForm::ModifyReport(ReportDefTag* report, const Util::TString& title, int page, const char* filter)
{
    return Ask("CReportModifierForm::ModifyReport", report != nullptr, title, page, filter).Or(S_OK, E_FAIL);
}
