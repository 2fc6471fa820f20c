#pragma once

// What the batch-delete window's view model has been given, and what its window was told.

#include "standin/control/TrackerRows.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

// The managed side of one row: what was set, by the setter's name without "Set".
class MorvWPFTransactionWrapper
{
public:
    standin::TrackerRowChange::Fields fields;
};

namespace standin {

struct BatchDeleteTransactions
{
    using Fields = TrackerRowChange::Fields;
    using Change = TrackerRowChange::Change;
    using RowChange = TrackerRowChange;

    struct NameChange
    {
        int list = 0;
        std::string xml; // in the system code page
        int operation = 0;
    };

    // Each text as the view model got it, in order, in the system code page.
    std::vector<std::string> data;
    std::vector<std::string> entityData;
    std::vector<RowChange> rowChanges;
    std::vector<NameChange> nameChanges;

    // Every row the managed layer has made; they live as long as the host.
    std::deque<MorvWPFTransactionWrapper> rows;

    // Launching the list sets it, and so may a test.
    bool running = false;
};

} // namespace standin
