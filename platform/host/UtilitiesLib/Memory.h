#pragma once

#include <cstddef>

namespace Util {

// The host's heap. It never reports failure.
class MemoryManager
{
public:
    void* Allocate(std::size_t size);
    // Grows the block where it lies when it can, else moves it.
    void Reallocate(void*& block, std::size_t size);
    void Free(void* block);
};

MemoryManager& GetMemoryManager();

// The blocks of Util::TString. `size` comes back as the size granted.
void* TStringAllocatorMemAllocate(std::size_t& size);
void TStringAllocatorMemRelease(void* block, std::size_t size);

} // namespace Util
