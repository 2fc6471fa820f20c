#pragma once

// What the income tracker's and the batch-delete window's view models were told of their rows, one change at a time.

#include "platform/windows/Types.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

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

// A document that a tracker's view model is given: the call passes the fault switch, and the text is kept in `texts`,
// in the system code page, measured by the BSTR's own length. False, and nothing kept, when the call fails.
bool KeepDocument(std::string_view call, std::vector<std::string>& texts, BSTR xml);

} // namespace standin
