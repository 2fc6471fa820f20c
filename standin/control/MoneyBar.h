#pragma once

// What the income tracker's view model has been given.

#include <map>
#include <string>
#include <vector>

namespace standin {

struct MoneyBar
{
    struct TimeAndExpenseRow
    {
        std::map<std::string, std::wstring> fields; // by the setter's name without "Set"
        bool last = false;
    };

    // Since the view model was last told to clear them.
    std::vector<TimeAndExpenseRow> timeAndExpense;
};

} // namespace standin
