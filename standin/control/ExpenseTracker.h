#pragma once

// What the expense tracker's view model has been told, and whether its window runs.

#include "platform/windows/Types.h"

#include <string>
#include <vector>

namespace standin {

struct ExpenseTracker
{
    enum class Change
    {
        Added,
        Updated,
        Deleted,
        DeleteCompleted,
    };

    struct RowChange
    {
        Change change;
        std::string xml; // in the system code page; empty for a deletion
        LONG recNum = 0; // of a deletion
    };

    struct VendorChange
    {
        std::string xml;
        int operation = 0;
    };

    std::vector<RowChange> rowChanges;
    std::vector<VendorChange> vendorChanges;

    // Launching the window sets it; a test may set it too.
    bool running = false;
};

} // namespace standin
