#pragma once

#include <optional>
#include <string>
#include <vector>

namespace standin {

// The current user's favourite reports. A missing report stands for an entry that the host hands out as null.
struct ReportFavorites
{
    struct Report
    {
        std::string id;
        int type = 0;
        std::string title;

        bool operator==(const Report&) const = default;
    };

    std::vector<std::optional<Report>> favorites;
    std::vector<std::optional<Report>> history;
};

} // namespace standin
