#pragma once

#include "platform/windows/Types.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace standin {

struct UsageEvent
{
    enum Kind
    {
        Text,
        Number,
        Count,
    };

    ULONG id;
    std::string text; // a number or count is in decimal
    Kind kind = Text;

    bool operator==(const UsageEvent&) const = default;
};

std::ostream& operator<<(std::ostream& out, const UsageEvent& event);

struct Tracking
{
    bool hasTracker = true;
    std::vector<UsageEvent> events;
};

const std::vector<UsageEvent>& UsageEvents();
// The texts sent under one event id. Where a text ends in a session id, "<session>" stands for it.
std::vector<std::string> UsageTexts(ULONG id);

} // namespace standin
