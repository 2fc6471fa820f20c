/*
 * Records requests to print, e-file and save 1099 data, and answers the summary report with a
 * short text built from its kind.
 */
#include "platform/host/FeatureServicesLib/Forms1099.h"

#include "standin/control/Calls.h"

void Print1099Forms(bool preview, bool alignment, int form)
{
    standin::Record("Print1099Forms", preview, alignment, form);
}

void Efile1099Forms()
{
    standin::Record("Efile1099Forms");
}

void SaveFormType(int form)
{
    standin::Record("SaveFormType", form);
}

void SaveVendorWithholdingID(char* vendor, char* withholdingId)
{
    standin::Record("SaveVendorWithholdingID", vendor, withholdingId);
}

CMorv1099ReportMgr* CMorv1099ReportMgr::GetInstance()
{
    // Built on the first call and shared by later ones, so callers must not delete it.
    static CMorv1099ReportMgr manager;
    return &manager;
}

std::string CMorv1099ReportMgr::Generate1099SummaryReport(int kind)
{
    // Kind 2 gives "1099 summary 2" by default.
    return standin::Ask("CMorv1099ReportMgr::Generate1099SummaryReport", kind)
        .Or<std::string>("1099 summary " + std::to_string(kind), "");
}

void CMorv1099ReportMgr::Show1099ReportDelve(int row, int column)
{
    standin::Record("CMorv1099ReportMgr::Show1099ReportDelve", row, column);
}
