#pragma once

// What the income tracker's and the batch-delete window's view models were told of their rows, one change at a time.

#include <map>
#include <string>

namespace standin {

struct TrackerRowChange
{
    // A row's fields, by the setter's name without "Set".
    using Fields = std::map<std::string, std::wstring>;

    enum class Change
    {
        Added,
        Updated,
        Deleted,
    };

    Change change;
    Fields fields; // of a deleted row, only "TransId"
};

} // namespace standin
