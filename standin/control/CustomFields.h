#pragma once

// The company's custom fields of names, by position. A name's values are in NameRecord::customFields.
//
//     The<CustomFields>().definitions[4] = {.label = "Region", .customers = true, .typeId = 1,
//                                           .choices = {"North", "South"}};

#include <array>
#include <string>
#include <vector>

namespace standin {

struct CustomFields
{
    struct Definition
    {
        std::string label; // empty: not set up
        bool customers = false;
        bool vendors = false;
        bool employees = false;
        int typeId = 0; // 1 a pick list
        std::vector<std::string> choices;
    };

    std::array<Definition, 30> definitions;
};

} // namespace standin
