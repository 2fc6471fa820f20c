#pragma once

#include <map>
#include <optional>

namespace standin {

// Counts that the host shows outside the managed windows.
struct Counters
{
    std::optional<int> reminders; // in the persistent header
    std::map<int, int> homePage;  // by control id
};

} // namespace standin
