#pragma once

#include "platform/host/UtilitiesLib/TString.h"

#include <vector>

// Further settings that a report criterion carries to the report engine: codes with a text each.
struct AuxReportEntry
{
    LONG code = 0;
    Util::TString text;
};

// Made with new by whoever first needs it; the criterion's owner deletes it with the criterion.
struct AuxReportData
{
    std::vector<AuxReportEntry>* entries = nullptr;
};
