#pragma once

// The exports of the money bar and the transaction trackers.

#include "tessara/export.h"

// Makes the customer's or job's invoice of its unbilled time and costs, as the flag says, while the income tracker
// has them; an unknown or null name does nothing.
TESSARA_EXPORT void ConvertTimeAndExpenseToInvoice(const char* customerJob, bool flag);
