/*
 * Reads the integer at the start of a text, in a 64-bit form and in a 32-bit form built on it.
 */
#include "src/foundation/LeadingNumber.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

std::optional<std::int64_t> LeadingNumber(TextView text)
{
    // strtoll needs a terminated string, which a view does not promise.
    const std::string copy(text);
    char* end = nullptr;
    const long long number = std::strtoll(copy.c_str(), &end, 10);
    // An end pointer still at the start means no digits were converted.
    if (end == copy.c_str())
        return std::nullopt;
    return static_cast<std::int64_t>(number);
}

std::int32_t LeadingNumberOrZero(TextView text)
{
    using Limits = std::numeric_limits<std::int32_t>;
    // Clamping comes before the narrowing cast, so "3000000000" gives 2147483647 instead of
    // wrapping.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(LeadingNumber(text).value_or(0), Limits::min(), Limits::max()));
}
