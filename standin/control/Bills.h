#pragma once

// The host's own bill windows, as a user who agrees to everything would use them.

#include "platform/windows/Types.h"

namespace standin {

// Pays the bill's open balance by a bill-payment check to its vendor, dated today, with the notices of both. Gives the
// payment's record number; 0 for a bill that is not open.
ULONG PayBillInFull(ULONG bill);

// From now on "morvw:paybills" pays at once the bill of "RecordNum", or each bill that "RecordNums" lists.
void PayBillsWhenAsked();

} // namespace standin
