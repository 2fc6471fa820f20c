#pragma once

// The host's pick lists, by id: each entry's id and text, in order.
//
//     The<PickLists>().lists[1306] = {{1, "Full time"}, {2, ""}};

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace standin {

struct PickLists
{
    std::map<int, std::vector<std::pair<int, std::string>>> lists = {
        {1288, {{0, "No"}, {1, "Yes"}, {2, "Pending"}}},
        {1306, {{0, ""}, {1, "Full time"}, {2, "Part time"}}},
        {1307, {{0, "Non-exempt"}, {1, "Exempt"}}},
        {1331, {{0, ""}, {1, "Single"}, {2, "Married"}}},
        {1602, {{0, "Daily"}, {1, "Weekly"}, {2, "Biweekly"}, {3, "Semimonthly"}, {4, "Monthly"}}},
        {1608, {{0, "Regular"}, {1, "Officer"}, {2, "Statutory"}, {3, "Owner"}}},
    };
};

} // namespace standin
