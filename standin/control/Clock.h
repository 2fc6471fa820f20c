#pragma once

// The host's clock. It stands still until it is set, at noon on 2024-03-15, and its local time is UTC.
// Moments are seconds since 1970.

#include "platform/host/ToolsLib/Date.h"

#include <string>

namespace standin {

std::int64_t Now();
void SetNow(std::int64_t moment);
// To noon of that day.
void SetToday(DateType32 date);

std::int64_t NoonOf(DateType32 date);

// From and to "2024-03-15", the empty text standing for the null date. Any other text throws.
DateType32 IsoDate(const std::string& text);
std::string IsoText(DateType32 date);

} // namespace standin
