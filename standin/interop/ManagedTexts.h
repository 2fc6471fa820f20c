#pragma once

#include "standin/control/Calls.h"

namespace standin {

// A wide text that the managed layer hands out and keeps: the scripted answer, else `usual`, kept for as long as the
// process runs. Null under a fault, or for a null answer.
const wchar_t* KeepManagedText(const Reply& reply, const Value& usual);

} // namespace standin
