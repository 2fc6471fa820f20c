/*
 * Stands in for the C allocation functions: a request goes on to glibc's own __libc_ functions,
 * and while counting is on, the block's usable size is added to or taken from a running total.
 * ResetPeak and PeakSinceReset turn the counting on and off; Taken and Given keep the total
 * between them.
 */
#include "bench/Allocations.h"

#include <malloc.h>

#include <algorithm>
#include <cstdint>

extern "C"
{
    void* __libc_malloc(std::size_t size);
    void* __libc_calloc(std::size_t count, std::size_t size);
    void* __libc_realloc(void* block, std::size_t size);
    void* __libc_memalign(std::size_t alignment, std::size_t size);
    void __libc_free(void* block);
}

namespace {

bool g_counting = false;
// Signed, because a block taken before the reset and freed after it brings the total below zero.
std::int64_t g_held = 0;
std::int64_t g_peak = 0;

void* Taken(void* block)
{
    if (g_counting && block)
    {
        g_held += static_cast<std::int64_t>(malloc_usable_size(block));
        g_peak = std::max(g_peak, g_held);
    }
    return block;
}

void Given(void* block)
{
    if (g_counting && block)
        g_held -= static_cast<std::int64_t>(malloc_usable_size(block));
}

} // namespace

namespace allocations {

void ResetPeak()
{
    g_held = g_peak = 0;
    g_counting = true;
}

std::size_t PeakSinceReset()
{
    g_counting = false;
    return static_cast<std::size_t>(g_peak);
}

} // namespace allocations

extern "C"
{

    void* malloc(std::size_t size)
    {
        return Taken(__libc_malloc(size));
    }

    void* calloc(std::size_t count, std::size_t size)
    {
        return Taken(__libc_calloc(count, size));
    }

    void* realloc(void* block, std::size_t size)
    {
        // Read before the call, since the old block may be gone after it.
        const std::int64_t before = g_counting && block ? static_cast<std::int64_t>(malloc_usable_size(block)) : 0;
        void* grown = __libc_realloc(block, size);
        // A null result for a nonzero size leaves the old block held, so its bytes stay counted.
        // Otherwise they come off first: 100 bytes grown to 160 count as 160, not 260.
        if (grown || size == 0)
            g_held -= before;
        return Taken(grown);
    }

    void* memalign(std::size_t alignment, std::size_t size)
    {
        return Taken(__libc_memalign(alignment, size));
    }

    void* aligned_alloc(std::size_t alignment, std::size_t size)
    {
        return Taken(__libc_memalign(alignment, size));
    }

    int posix_memalign(void** block, std::size_t alignment, std::size_t size)
    {
        void* made = Taken(__libc_memalign(alignment, size));
        if (!made)
            return 12; // ENOMEM
        *block = made;
        return 0;
    }

    void free(void* block)
    {
        // The size can be read only while the block is still held.
        Given(block);
        __libc_free(block);
    }

} // extern "C"
