#pragma once

// Libraries found by file name at run time. Case, the folder and the ending ".dll" make no difference.

#include "platform/windows/Types.h"

using FARPROC = void (*)();

// Null when there is no such library. Each load needs its own FreeLibrary.
HMODULE LoadLibraryA(const char* fileName);
BOOL FreeLibrary(HMODULE library);
// A library that is already loaded, or for null the program. Nothing is to be freed.
HMODULE GetModuleHandleA(const char* fileName);
FARPROC GetProcAddress(HMODULE library, const char* name);
// The path of a library, or for null of the program, cut to fit. Gives its length, or 0 on failure.
DWORD GetModuleFileNameA(HMODULE library, char* path, DWORD size);
