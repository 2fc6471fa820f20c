#pragma once

// The platform's data protection: data sealed for the signed-in user of this machine, so that only that user can read
// it back, and only with the same entropy. A sealed block that has been changed in any way does not open.

#include "platform/windows/Errors.h"

struct DATA_BLOB
{
    DWORD cbData;
    BYTE* pbData;
};

struct CRYPTPROTECT_PROMPTSTRUCT;

// On success `out` holds a LocalAlloc block that the caller frees with LocalFree. On failure `out` is left alone and
// GetLastError gives the reason. The entropy may be null. No description is kept: `description` is ignored when
// sealing, and set to null when opening.
BOOL CryptProtectData(DATA_BLOB* in, const wchar_t* description, DATA_BLOB* entropy, void* reserved,
                      CRYPTPROTECT_PROMPTSTRUCT* prompt, DWORD flags, DATA_BLOB* out);
BOOL CryptUnprotectData(DATA_BLOB* in, wchar_t** description, DATA_BLOB* entropy, void* reserved,
                        CRYPTPROTECT_PROMPTSTRUCT* prompt, DWORD flags, DATA_BLOB* out);
