#pragma once

// The managed 1099 wizard.

#include <string>

// A handle onto the wizard's one view model.
class Morv1099ViewModel
{
public:
    // The summary report that the wizard's report page shows.
    void SetReportData(std::string report);
};
