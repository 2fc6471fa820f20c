#pragma once

#include "platform/host/FormsLib/FormWin.h"
#include "platform/host/ReportsLib/ReportRibbon.h"
#include "standin/control/Forms.h"

#include <list>
#include <string>

struct ReportDefTag
{
    FormMgrTag manager;
    bool hasManager = true;
};

namespace standin {

struct Reports
{
    std::list<ReportDefTag> open;
};

// Opens a report in a new front window, whose manager's window has the title.
ReportDefTag& OpenReportWindow(const std::string& title);

} // namespace standin
