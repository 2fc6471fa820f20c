#pragma once

#include "platform/host/UtilitiesLib/TString.h"

namespace Util {

enum class BaseDirectory : int
{
    Program = 0,
    Data = 1,
    Logs = 11,
};

// Knows where this installation keeps its files.
class ReDirectFile
{
public:
    // Never null.
    static ReDirectFile* GetReDirectFileInstance();

    // Ends in a backslash. Empty when the directory is not known.
    TString GetDirectoryFromId(BaseDirectory id) const;
};

} // namespace Util
