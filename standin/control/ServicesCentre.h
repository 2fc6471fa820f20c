#pragma once

// The managed services centre: what the host told it last, and whether its services still hold the company file.

#include "platform/windows/CRect.h"

#include <map>
#include <string>
#include <vector>

namespace standin {

struct ServicesCentre
{
    std::string companyData;
    std::vector<std::string> notifications; // in the order the host sent them
    bool servicesLoaded = true;             // until UnloadServices
    int unloads = 0;
    std::map<int, CRect> ftuRects; // by index; none for an index the window has no tip for
};

} // namespace standin
