#pragma once

#include "platform/host/ToolsLib/Date.h"

#include <cstdint>
#include <functional>

// Replaces the company with `employees` employees paid each Friday from `first` to `last`: 40 hours, a tax and a
// contribution on each paycheck; `prepare` runs before the company opens. Building the same company again does
// nothing. Returns the number of paycheck lines.
std::int64_t OpenWeeklyPayroll(std::int64_t employees, DateType32 first, DateType32 last,
                               const std::function<void(int employee, int index)>& prepare = {});
