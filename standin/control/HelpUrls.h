#pragma once

// The bundle's addresses, by key. An address that holds "{extra}" has the extra text put there.

#include <map>
#include <string>

namespace standin {

struct HelpUrls
{
    std::map<std::string, std::string> byKey;
};

} // namespace standin
