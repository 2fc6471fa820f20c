#pragma once

#include <cstdint>
#include <functional>
#include <span>

// The link step routes malloc, realloc, free and the non-throwing forms of new through here.

// Runs `scenario` with its first allocation failing, then with its second, and so on until a run is untouched. The
// scenario answers whether it succeeded: every touched run must fail, and the last must succeed. A leak ends the
// process in LeakSanitizer's report.
void FailEachAllocation(const std::function<bool()>& scenario);

// The number of blocks that still held `secret` when `scenario` gave them to free.
int CountUnwipedBlocks(std::span<const std::uint8_t> secret, const std::function<void()>& scenario);
