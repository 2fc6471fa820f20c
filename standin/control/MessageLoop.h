#pragma once

#include <cstddef>

namespace standin {

std::size_t PendingMessages();

// Runs deferred messages and delayed commands, those that they queue too, until none is left. Gives how many ran.
// An exception leaves the loop, with its message destroyed and the rest still queued.
std::size_t PumpMessages();

} // namespace standin
