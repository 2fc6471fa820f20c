#include "platform/host/ReportsLib/QuickReport.h"

#include "standin/control/Calls.h"

void RptQuick(StandardReportType type, const CAccnt* account, EdListTag* list, BYTE flag,
              const CAbstractEdListElement& element)
{
    standin::Record("RptQuick", type, account, list, flag, element.GetRecNum());
}
