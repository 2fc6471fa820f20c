#pragma once

#include "platform/host/UtilitiesLib/Money.h"

// An amount from a decimal text as the import lists write it: whole units cut to 32 bits, and the first two decimals
// as cents, any further digits cut ("-12.345" is -12.34). What follows the number is ignored; no number is zero.
// `absolute` drops the sign.
BalType AmountOfText(const char* text, bool absolute = false);
