#include "platform/interop/Morv1099.h"

#include "standin/control/Calls.h"

void Morv1099ViewModel::SetReportData(std::string report)
{
    standin::Record("Morv1099ViewModel::SetReportData", report);
}
