#pragma once

#include "src/foundation/Text.h"

#include <cstdint>
#include <optional>

// A number as the C library's strtoll reads it from a preference, a setting or a message: leading white space and a
// sign, then the digits up to the first other character. Nothing when the text does not begin with a number; a longer
// number stops at the limits of 64 bits.
std::optional<std::int64_t> LeadingNumber(TextView text);

// The same within 32 bits, with 0 for a text that does not begin with a number.
std::int32_t LeadingNumberOrZero(TextView text);
