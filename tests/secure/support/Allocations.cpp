/*
 * Puts a layer between the program and the allocator: redirected calls arrive at the __wrap_
 * functions, which pass them on through the __real_ ones. The two helpers at the end arm
 * thread-local state, run a scenario and disarm the state again, and the wrappers consult it in
 * between. Calls made on other threads see their own, unarmed copies.
 */
#include "tests/secure/support/Allocations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <malloc.h>
#include <new>
#include <utility>

namespace {

// Counts down to the allocation that fails; 0 while none is to.
thread_local int allocationsToFailure = 0;
thread_local std::span<const std::uint8_t> watchedSecret;
thread_local int unwipedBlocks = 0;

bool Fails()
{
    // The first test keeps a disarmed counter at 0. Armed with 2, the first call leaves 1 and
    // passes, the second reaches 0 and fails, and later ones pass again.
    return allocationsToFailure != 0 && --allocationsToFailure == 0;
}

} // namespace

extern "C"
{
    void* __real_malloc(std::size_t size);
    void* __real_realloc(void* block, std::size_t size);
    void __real_free(void* block);
    void* __real__ZnwmRKSt9nothrow_t(std::size_t size, const std::nothrow_t& tag);
    void* __real__ZnamRKSt9nothrow_t(std::size_t size, const std::nothrow_t& tag);

    void* __wrap_malloc(std::size_t size)
    {
        return Fails() ? nullptr : __real_malloc(size);
    }

    void* __wrap_realloc(void* block, std::size_t size)
    {
        return Fails() ? nullptr : __real_realloc(block, size);
    }

    void* __wrap__ZnwmRKSt9nothrow_t(std::size_t size, const std::nothrow_t& tag)
    {
        return Fails() ? nullptr : __real__ZnwmRKSt9nothrow_t(size, tag);
    }

    void* __wrap__ZnamRKSt9nothrow_t(std::size_t size, const std::nothrow_t& tag)
    {
        return Fails() ? nullptr : __real__ZnamRKSt9nothrow_t(size, tag);
    }

    void __wrap_free(void* block)
    {
        if (block && !watchedSecret.empty())
        {
            const auto* first = static_cast<const std::uint8_t*>(block);
            // The usable size can exceed the requested one, so the search covers the slack too.
            const auto* last = first + malloc_usable_size(block);
            // A block adds at most 1, however often it holds the secret.
            unwipedBlocks += std::search(first, last, watchedSecret.begin(), watchedSecret.end()) != last;
        }
        __real_free(block);
    }
}

void FailEachAllocation(const std::function<bool()>& scenario)
{
    for (int failing = 1;; ++failing)
    {
        allocationsToFailure = failing;
        const bool succeeded = scenario();
        // A countdown still above 0 means that the run ended before the failing allocation: with
        // three allocations, that is the run armed with 4.
        if (std::exchange(allocationsToFailure, 0) != 0)
        {
            EXPECT_TRUE(succeeded) << "with every allocation granted";
            EXPECT_GT(failing, 1) << "the scenario allocates nothing";
            return;
        }
        EXPECT_FALSE(succeeded) << "although allocation " << failing << " failed";
    }
}

int CountUnwipedBlocks(std::span<const std::uint8_t> secret, const std::function<void()>& scenario)
{
    // The span is a view, so the secret's storage must outlive the scenario.
    watchedSecret = secret;
    scenario();
    watchedSecret = {};
    return std::exchange(unwipedBlocks, 0);
}
