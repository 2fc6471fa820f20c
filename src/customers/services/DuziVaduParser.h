#pragma once

#include <string>

// A service's tile in the services centre, from the host's message database.
class DuziVaduParser
{
public:
    // The tile of the module's first record whose condition holds and whose data reads, as the host's XML builder
    // writes it. False, with `tile` untouched, when no record qualifies or the database fails (which is logged).
    static bool ReadDuzivaduSvcModuleData(const char* moduleName, std::string& tile);
};
