#pragma once

// The managed layer's own copies of the wide texts that it hands out: each stays good until the host is torn down.

#include "standin/control/Calls.h"

namespace standin {

// The scripted text, else `usual`, as a wide text that the managed layer keeps; null under a fault or for null.
const wchar_t* KeepManagedText(const Reply& reply, const Value& usual);

} // namespace standin
