#pragma once

#include "platform/windows/Types.h"

HANDLE GetProcessHeap();

// Null when memory runs out.
void* HeapAlloc(HANDLE heap, DWORD flags, std::size_t size);
// Accepts null.
void HeapFree(HANDLE heap, DWORD flags, void* block);
