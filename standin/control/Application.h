#pragma once

#include <string>

namespace standin {

struct Application
{
    std::string country = "US";
    int installDate = 20230102;
};

} // namespace standin
