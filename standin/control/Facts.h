#pragma once

// The managed facts engine. Its calls are "IPDFact::RunFactEngineNow" and so on.

#include "standin/control/Host.h"

#include <map>
#include <string>
#include <vector>

namespace standin {

struct MorvStatus
{
    bool first;
    bool second;
    bool serverMode;
    bool enabledForUser;
    bool enabledForMultiUser;

    bool operator==(const MorvStatus&) const = default;
};

struct FactsEngine
{
    std::map<std::string, std::string> facts;
    int runs = 0;
    int commandsHandled = 0;
    std::vector<MorvStatus> statuses; // in the order in which the host told them
};

} // namespace standin
