#pragma once

// The host's standard reports, opened over a range of dates and a criterion of transactions.

#include "platform/host/ToolsLib/AuxReportData.h"
#include "platform/host/ToolsLib/Date.h"
#include "platform/host/TxnModelLib/ViewType.h"

struct ReportDefTag;

#pragma pack(push, 1)
// The dates a report covers; the host keeps the record packed.
struct DateCritTag
{
    BYTE range = 0; // the host's kind of range
    BYTE unused = 0;
    DateType32 from;
    DateType32 to;
};
#pragma pack(pop)

// Which transactions a report shows. Made by TCritEditNew and freed by TCritEditDelete, which also frees its
// auxiliary data.
struct TCritEditTag
{
    BYTE allCheckPayments1099 = 0; // the payments made by check that count for 1099 forms
    BYTE excludedPayments1099 = 0; // those left out of the 1099 forms
    TViewBitset view;              // empty for every type
    char payeeMark = 0;            // a space when the criterion names its own record next
    TCritEditTag* self = nullptr;
    BYTE detailFlag = 0;
    LONG detailLevel = 0;
    AuxReportData* auxData = nullptr;

    void SetView(const TViewBitset& types) { view = types; }
};

TCritEditTag* TCritEditNew();
void TCritEditDelete(TCritEditTag* criterion);

// Opens standard report `report` in a new window and gives the window, or null. The dates and the criterion may be
// null; the host may replace the criterion that `criterion` points to, which stays the caller's to free.
HWND CreateStdReport(int report, const DateCritTag* dates, TCritEditTag** criterion, int flags, void* first,
                     void* second, int third, int fourth);

// The 1099 summary report's mode, read when the report is made again.
void RptSet1099SummaryMode(ReportDefTag* report, LONG mode);
void RptReGen(ReportDefTag* report);
void RefreshReportToolbar(ReportDefTag* report);
