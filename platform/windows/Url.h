#pragma once

#include "platform/windows/Types.h"

inline constexpr DWORD ATL_URL_ESCAPE = 0x00000001;

// Canonicalises an address into `out`, whose capacity in characters `length` gives (the terminator included). On
// return `length` holds the characters written. A text that does not fit is cut, still terminated, and gives false.
// With ATL_URL_ESCAPE, unsafe characters become "%xx" with lower-case digits; "%" itself is left alone.
bool AtlCanonicalizeUrl(const char* url, char* out, DWORD* length, DWORD flags);
