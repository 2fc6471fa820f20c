#pragma once

#include "platform/host/UtilitiesLib/Memory.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Util {

// The memory behind a Util::TString: this header, the characters, and an end guard. The host and the bridge free each
// other's blocks, so the layout and the sizes are binding byte for byte.
struct TStringBlock
{
    static constexpr std::uint8_t kNew = 0x01;
    static constexpr std::uint8_t kBufferOut = 0x04; // a writable pointer to the characters is handed out
    static constexpr std::uint8_t kStatic = 0x08;    // never counted, never freed
    static constexpr std::uint32_t kGuard = 0xFDFDFDFD;
    static constexpr std::size_t kOverhead = 36;
    static constexpr std::uint16_t kMostSharers = 0xFFFF;

    std::uint16_t count;
    std::uint8_t flags;
    std::uint8_t overhead;
    std::uint64_t lengthPlusOne; // 0 also means empty
    std::uint64_t size;
    std::uint32_t guard;

    static TStringBlock* Of(char* characters) { return reinterpret_cast<TStringBlock*>(characters) - 1; }

    static constexpr std::size_t SizeFor(std::size_t bytes) { return (kOverhead + bytes + 1) & ~std::size_t{1}; }

    // Doubles from 32 up to a page, then grows a page at a time.
    static constexpr std::size_t GrownCapacity(std::size_t bytes)
    {
        constexpr std::size_t kPage = 4096;
        if (bytes > kPage)
            return bytes / kPage * kPage + kPage;
        std::size_t capacity = 32;
        while (capacity < bytes)
            capacity *= 2;
        return capacity;
    }

    // The new block holds the empty text.
    static TStringBlock* Allocate(std::size_t size)
    {
        auto* block = static_cast<TStringBlock*>(TStringAllocatorMemAllocate(size));
        block->count = 1;
        block->flags = kNew;
        block->overhead = kOverhead;
        block->guard = kGuard;
        block->SetSize(size);
        block->SetLength(0);
        return block;
    }

    char* Characters() { return reinterpret_cast<char*>(this + 1); }
    std::size_t Length() const { return lengthPlusOne ? lengthPlusOne - 1 : 0; }
    std::size_t Capacity() const { return size - overhead; }
    bool IsStatic() const { return flags & kStatic; }
    bool IsShared() const { return count > 1 || IsStatic(); }

    void SetLength(std::size_t length)
    {
        Characters()[length] = '\0';
        lengthPlusOne = length + 1;
    }

    void SetSize(std::size_t newSize)
    {
        size = newSize;
        std::memcpy(reinterpret_cast<char*>(this) + size - sizeof kGuard, &kGuard, sizeof kGuard);
    }

    // The block may move.
    [[nodiscard]] TStringBlock* Grow(std::size_t bytes)
    {
        const std::size_t newSize = overhead + ((GrownCapacity(bytes) + 15) & ~std::size_t{15});
        void* memory = this;
        GetMemoryManager().Reallocate(memory, newSize);
        auto* grown = static_cast<TStringBlock*>(memory);
        grown->SetSize(newSize);
        return grown;
    }

    // An unshared copy with room for at least `bytes`: all of this block but its end guard, header included, in a block
    // that is never smaller than this one.
    [[nodiscard]] TStringBlock* Copy(std::size_t bytes)
    {
        const std::size_t capacity = GrownCapacity(std::max(bytes, Length() + 1));
        std::size_t granted = std::max<std::size_t>(capacity + kOverhead, size);
        auto* copy = static_cast<TStringBlock*>(TStringAllocatorMemAllocate(granted));
        std::memcpy(copy, this, size - sizeof kGuard);
        copy->count = 1;
        copy->flags = flags & ~kStatic;
        copy->SetSize(granted);
        return copy;
    }

    // This block with one more holder; or a copy, when the count has no room for another.
    [[nodiscard]] TStringBlock* Share()
    {
        if (IsStatic())
            return this;
        if (count == kMostSharers)
            return Copy(1);
        ++count;
        return this;
    }

    void Release()
    {
        if (IsStatic())
            return;
        if (count > 1)
            --count;
        else
            TStringAllocatorMemRelease(this, size);
    }
};

static_assert(sizeof(TStringBlock) + sizeof TStringBlock::kGuard == TStringBlock::kOverhead);

} // namespace Util
