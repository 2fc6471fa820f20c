#pragma once

#include <string>

// The host's printing and electronic filing of the year's 1099 forms, and the choices that the 1099 wizard saves.
void Print1099Forms(bool preview, bool alignment, int form);
void Efile1099Forms();
void SaveFormType(int form);
void SaveVendorWithholdingID(char* vendor, char* withholdingId);

// The host's 1099 reports, as the wizard shows them.
class CMorv1099ReportMgr
{
public:
    static CMorv1099ReportMgr* GetInstance();
    // The summary of the year's 1099 payments; what the number selects is the wizard's.
    std::string Generate1099SummaryReport(int kind);
    // Opens the payments behind one cell of the summary.
    void Show1099ReportDelve(int row, int column);
};
