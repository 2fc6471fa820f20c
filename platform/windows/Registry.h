#pragma once

// The registry. A 32-bit process sees the 32-bit view of the software keys unless it asks for the 64-bit one; the
// other keys are the same in both views. Names are compared without regard to case.

#include "platform/windows/Errors.h"

using HKEY = struct RegistryKeyHandle*;
using REGSAM = DWORD;

inline HKEY const HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000002));

inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_WOW64_64KEY = 0x0100;
inline constexpr REGSAM KEY_WOW64_32KEY = 0x0200;
inline constexpr REGSAM KEY_READ = 0x20019;

inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_DWORD = 4;

// Each key opened needs its own RegCloseKey. The functions answer ERROR_SUCCESS or the reason.
LONG RegOpenKeyExA(HKEY parent, const char* subKey, DWORD options, REGSAM access, HKEY* key);
LONG RegCloseKey(HKEY key);

// Any output may be null. The longest data counts bytes, a text's terminator included.
LONG RegQueryInfoKeyA(HKEY key, DWORD* subKeys, DWORD* values, DWORD* longestValueData);

// With null data, gives the type and the size only. Data that does not fit gives ERROR_MORE_DATA and the size needed.
// A text's size counts its terminator.
LONG RegQueryValueExA(HKEY key, const char* name, DWORD* type, BYTE* data, DWORD* size);

// The name of the sub-key at the index, in the registry's order. nameLength holds the buffer's size on the way in and
// the name's length, without its terminator, on the way out.
LONG RegEnumKeyExA(HKEY key, DWORD index, char* name, DWORD* nameLength);
