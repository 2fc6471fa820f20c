#pragma once

// What the managed PowerShell was asked to run, as the wide text it was given.

#include <string>
#include <vector>

namespace standin {

struct PowerShell
{
    std::vector<std::wstring> commands; // one a command, in order; a list counts as its commands
    std::wstring output = L"ok";        // what every command writes, when asked for output
};

} // namespace standin
