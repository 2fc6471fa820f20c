#pragma once

// Where the machines of the host's network are, by the addresses that company-file paths lead to.

#include "standin/control/NoCase.h"

#include <string>

namespace standin {

struct NetworkPlaces
{
    std::string thisMachine = "192.168.1.20";
    std::string databaseServer = "192.168.1.20"; // that serves the company files
    NoCaseMap<std::string> machines;             // by the name that a path "\\Name\Share\..." gives
};

} // namespace standin
