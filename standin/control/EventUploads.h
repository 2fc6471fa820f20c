#pragma once

// The managed event uploader: whether its two kinds of tracking are on, and the company file it last read.

#include <optional>
#include <string>

namespace standin {

struct EventUploads
{
    bool nextGenTracking = false;
    bool morvN = false;
    // The path of the company file whose details the uploader holds; none after it has cleaned them.
    std::optional<std::string> companyFile;
};

} // namespace standin
