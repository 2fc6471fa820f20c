#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace standin {

// The host's string resources, by group and entry. One that is not set reads as "string <group>:<entry>".
struct StringResources
{
    std::map<std::pair<std::uint16_t, std::uint16_t>, std::string> texts;
};

} // namespace standin
