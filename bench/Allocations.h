#pragma once

#include <cstddef>

// Every heap block of the process passes through a counter while the bench runs: the bytes held now, and the most held
// since the last reset.
namespace allocations {

// From now on the peak is measured above what is held at this moment.
void ResetPeak();
// The most bytes held at once since the reset, beyond what was held then.
std::size_t PeakSinceReset();

} // namespace allocations
