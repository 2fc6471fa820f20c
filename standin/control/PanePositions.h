#pragma once

#include <map>
#include <string>

namespace standin {

// The sections' positions in the left navigation pane, by section name such as "Alerts". None at first.
struct PanePositions
{
    std::map<std::string, int> bySection;
};

} // namespace standin
