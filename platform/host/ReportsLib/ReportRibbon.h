#pragma once

// What the ribbon of a report window does to its report. Each gives the host's status: below 0 is a failure.

#include "platform/host/UtilitiesLib/TString.h"

struct FormMgrTag;

// A report window's record: the first extra value of the window leads to it, as it does to a form's.
struct ReportDefTag;

FormMgrTag* RptGetFormMgr(ReportDefTag* report);

LONG RibbonButtonBarProc(ReportDefTag* report, short buttonId);
LONG RibbonRptDoCommand(ReportDefTag* report, short commandId);
LONG RibbonRptDateRange(ReportDefTag* report, ULONG range);
LONG RibbonRptQuickControlBasis(ReportDefTag* report, ULONG basis);
LONG RibbonRptShowColumns(ReportDefTag* report, ULONG columns);
// The three values are the host's, in its order.
LONG RibbonRptFromDate(ReportDefTag* report, LONG first, LONG second, LONG third);
LONG RibbonRptToDate(ReportDefTag* report, LONG first, LONG second, LONG third);

class CReportModifierForm
{
public:
    // Changes the report as the modifier's page `page` would, with the filter text the user typed.
    static LONG ModifyReport(ReportDefTag* report, const Util::TString& title, int page, const char* filter);
};
