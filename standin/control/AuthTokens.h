#pragma once

// The host's store of plain authentication tokens, by service name.

#include <map>
#include <string>

namespace standin {

struct AuthTokens
{
    std::map<std::string, std::string> byService;
};

} // namespace standin
