#pragma once

#include <string>

namespace standin {

struct Application
{
    std::string country = "US";
    int installDate = 20230102;
    std::string buildNumber = "4018.45";
    bool closing = false;                // the host has begun to shut down
    std::string unitTestMode = "Normal"; // "UnitTest" while the host runs under its own tests
};

} // namespace standin
