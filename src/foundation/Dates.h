#pragma once

// Dates as the managed windows write and read them: "2024-03-15".

#include "platform/host/ToolsLib/Date.h"
#include "src/foundation/Text.h"

#include <optional>

// A date is set when the host has a text for it.
bool IsDateSet(DateType32 date);

// As the host writes it, with a four-digit year. Empty for a date that is not set.
Util::TString HostDateText(DateType32 date);

Util::TString IsoDateText(DateType32 date);
// Empty for a date that is not set.
Util::TString IsoDateTextIfSet(DateType32 date);

std::optional<DateType32> ParseIsoDate(const wchar_t* text);
