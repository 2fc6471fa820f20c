#pragma once

// The payroll service's client reaches the identity and payments exports through this library's own export table,
// loading it by file name for each use, so that it works whichever module is asked.

#include "src/foundation/Library.h"

namespace PPPForgivenessFTEDetails {

inline constexpr const char* kBridgeLibrary = "Tessara.dll";

} // namespace PPPForgivenessFTEDetails
