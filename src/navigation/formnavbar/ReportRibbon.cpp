// The ribbon of a report window, forwarded to the host's report of the front window.

#include "platform/host/ReportsLib/ReportRibbon.h"
#include "platform/host/FormsLib/FormWin.h"
#include "src/foundation/FrontForm.h"
#include "tessara/navigation.h"

namespace {

constexpr int kQuickFilterPage = 10011;

// The host's status is its own to report.
template <class... Arguments>
void Forward(LONG (*ribbon)(ReportDefTag*, Arguments...), Arguments... arguments)
{
    // Does nothing unless the front window has a report. The argument types are deduced both from
    // the host's function and from the values passed, so each entry below must declare exactly the
    // host's types; an int where the host takes a short would not compile.
    if (ReportDefTag* report = RecordOf<ReportDefTag>(WMFrontWindow()))
        ribbon(report, arguments...);
}

} // namespace

TESSARA_EXPORT void OnHandleReportQuickFilter(const char* filter)
{
    ReportDefTag* report = RecordOf<ReportDefTag>(WMFrontWindow());
    if (!report)
        return;
    Util::TString title;
    // A title that cannot be read becomes empty, and the filter page is still asked for.
    if (!WMGetTitle(FormMgrGetWindow(RptGetFormMgr(report)), title))
        title = "";
    CReportModifierForm::ModifyReport(report, title, kQuickFilterPage, filter);
}

TESSARA_EXPORT void OnHandleReportRibbonButtonBar(short buttonId)
{
    Forward(RibbonButtonBarProc, buttonId);
}

TESSARA_EXPORT void OnHandleReportRibbonMenuMsg(short commandId)
{
    Forward(RibbonRptDoCommand, commandId);
}

TESSARA_EXPORT void OnHandleReportRibbonDateRange(ULONG range)
{
    Forward(RibbonRptDateRange, range);
}

TESSARA_EXPORT void OnHandleReportRibbonQuickControlBasis(ULONG basis)
{
    Forward(RibbonRptQuickControlBasis, basis);
}

TESSARA_EXPORT void OnHandleReportRibbonShowColumns(ULONG columns)
{
    Forward(RibbonRptShowColumns, columns);
}

// The three numbers go to the host in the order received, without a check or a change here; the
// same holds for the end date below.
TESSARA_EXPORT void OnHandleReportRibbonFromDate(LONG first, LONG second, LONG third)
{
    Forward(RibbonRptFromDate, first, second, third);
}

TESSARA_EXPORT void OnHandleReportRibbonToDate(LONG first, LONG second, LONG third)
{
    Forward(RibbonRptToDate, first, second, third);
}
