#pragma once

// What the income tracker's view model has been given, and what its window was told.

#include "standin/control/TrackerRows.h"

#include <optional>
#include <string>
#include <vector>

namespace standin {

struct MoneyBar
{
    using Fields = TrackerRowChange::Fields;
    using Change = TrackerRowChange::Change;
    using RowChange = TrackerRowChange;

    struct TimeAndExpenseRow
    {
        Fields fields;
        bool last = false;
    };

    struct CustomerChange
    {
        std::wstring xml;
        int action = 0;
    };

    // Since the view model was last told to clear them.
    std::vector<TimeAndExpenseRow> timeAndExpense;
    // Each text as the view model got it, in order, in the system code page.
    std::vector<std::string> moneyBarData;
    std::vector<std::string> expenseTrackerData;
    std::vector<std::string> customerData;
    std::vector<std::string> vendorData; // of the expense tracker
    std::vector<RowChange> rowChanges;
    std::vector<CustomerChange> customerChanges;

    // Launching the window sets it; a test may set it too.
    bool running = false;
};

// The income tracker's batch e-mail window.
struct MoneyBarEmail
{
    // Each address document that it was given, in the system code page.
    std::vector<std::string> forwarded;
    // What it answers to a double-click on an attachment, and when asked for the selection's details; none is null.
    std::optional<std::string> attachmentReply;
    std::optional<std::string> selectedDetails;
};

} // namespace standin
