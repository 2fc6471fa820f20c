#pragma once

#include "platform/host/FormsLib/FormWin.h"
#include "platform/host/ReportsLib/ReportRibbon.h"
#include "platform/host/ReportsLib/StandardReports.h"
#include "standin/control/Forms.h"

#include <list>
#include <string>
#include <utility>
#include <vector>

struct ReportDefTag
{
    FormMgrTag manager;
    bool hasManager = true;

    // A standard report: its number, and what it was opened over.
    int number = 0;
    DateCritTag dates;
    TCritEditTag criterion;                           // a copy, without its auxiliary data
    std::vector<std::pair<LONG, std::string>> extras; // the auxiliary entries
    LONG summaryMode = 0;
    int regenerations = 0;
    int toolbarRefreshes = 0;
};

namespace standin {

struct Reports
{
    std::list<ReportDefTag> open;
};

// Opens a report in a new front window, whose manager's window has the title.
ReportDefTag& OpenReportWindow(const std::string& title);

} // namespace standin
