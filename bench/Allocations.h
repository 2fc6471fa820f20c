#pragma once

#include <cstddef>

// Counts the bytes of the heap blocks taken and given back from a reset until the peak is read: the most held at once
// in that time. Outside it a block passes straight through, so that the counting weighs on no other timing.
namespace allocations {

// Starts counting, from nothing held.
void ResetPeak();
// The most bytes held at once since the reset, beyond what was held then; the counting stops until the next reset.
std::size_t PeakSinceReset();

} // namespace allocations
