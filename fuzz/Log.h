#pragma once

#include "standin/control/Host.h"
#include "standin/control/Log.h"

// Forgets all that the stand-in's log holds. While the journal is off it keeps no lines, but it keeps every assertion
// that fails, and a long run would keep them all: a target calls this before each input.
inline void ForgetTheLog()
{
    standin::The<standin::Log>() = {};
}
