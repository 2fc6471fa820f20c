#pragma once

// The two heaps from which text is handed across the library's boundary. Allocation gives null when memory runs out;
// freeing accepts null. A block goes back to the heap that it came from.

#include "platform/windows/Types.h"

inline constexpr UINT LMEM_FIXED = 0;
inline constexpr UINT LMEM_ZEROINIT = 0x40;
inline constexpr UINT LPTR = LMEM_FIXED | LMEM_ZEROINIT;

void* LocalAlloc(UINT flags, std::size_t size);
void LocalFree(void* block);
// The size of a block that LocalAlloc gave.
std::size_t LocalSize(void* block);

void* CoTaskMemAlloc(std::size_t size);
void CoTaskMemFree(void* block);
