#pragma once

#include <vector>

// The host's container of advisers, kept by the objects that others may advise; copied whole.
class CSimpleAdvisorSite
{
public:
    std::vector<const void*> advisers;
};
