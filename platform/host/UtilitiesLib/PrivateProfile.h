#pragma once

#include "platform/windows/Types.h"

// Readers of the product's ini files. The case of sections and keys does not matter.

// Copies as much of the value, or of the fallback, as fits with a terminator, and gives the count of characters.
DWORD _UtilGetPrivateProfileString(const char* section, const char* key, const char* fallback, char* buffer, DWORD size,
                                   const char* fileName);

// A value that is present but does not begin with a number is 0.
UINT _UtilGetPrivateProfileInt(const char* section, const char* key, int fallback, const char* fileName);
