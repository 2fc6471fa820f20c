#include "platform/host/UtilitiesLib/Memory.h"

#include "standin/control/Host.h"

#include <cstdlib>

namespace Util {

namespace {

void* Granted(void* block)
{
    if (!block)
        std::abort();
    return block;
}

} // namespace

void* MemoryManager::Allocate(std::size_t size)
{
    return Granted(std::malloc(size));
}

void MemoryManager::Reallocate(void*& block, std::size_t size)
{
    block = Granted(std::realloc(block, size));
}

void MemoryManager::Free(void* block)
{
    std::free(block);
}

MemoryManager& GetMemoryManager()
{
    return standin::The<MemoryManager>();
}

void* TStringAllocatorMemAllocate(std::size_t& size)
{
    return GetMemoryManager().Allocate(size);
}

void TStringAllocatorMemRelease(void* block, std::size_t)
{
    GetMemoryManager().Free(block);
}

} // namespace Util
