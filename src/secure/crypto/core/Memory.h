#pragma once

#include "src/secure/crypto/core/Bytes.h"

#include <cstddef>
#include <cstdint>
#include <utility>

// The toolkit's only way to the heap, and the owners that wipe what they held.
namespace Tessara::Crypto {

// A size of 0 counts as 1. Null when there is no memory, or for a size that a 32-bit length cannot describe.
void* KitAlloc(std::size_t size);
// Unlike realloc, frees the block when it fails.
void* KitRealloc(void* block, std::size_t size);
void KitFree(const void* block);

// These accept null pointers with a length of 0. KitMemCompare stops at the first difference: never use it on secrets.
int KitMemCompare(const void* a, const void* b, std::size_t length);
void KitMemCopy(void* target, const void* source, std::size_t length);
void KitMemMove(void* target, const void* source, std::size_t length);
void KitMemSet(void* target, int value, std::size_t length);

std::uint32_t KitStrLen(const char* text);
void KitStrCopy(char* target, const char* source);
// The sign is the reverse of strcmp's: 1 when `a` sorts first.
int KitStrCompare(const char* a, const char* b);

// Overwrites memory in a way that the optimiser cannot remove.
void Wipe(void* memory, std::size_t length, std::uint8_t fill = 0);
void WipeAndFree(const void* block, std::size_t length);

// A record or std::array, zero unless given a value, that is wiped when it goes out of scope.
template <class T>
struct Wiped : T
{
    Wiped() : T{} {}
    explicit Wiped(const T& value) : T(value) {}
    Wiped(const Wiped&) = delete;
    Wiped& operator=(const Wiped&) = delete;
    ~Wiped() { Wipe(static_cast<T*>(this), sizeof(T)); }
};

// A base for objects on the toolkit's heap: `new` gives null when there is no memory, and `delete` wipes.
struct KitAllocated
{
    static void* operator new(std::size_t size) noexcept { return KitAlloc(size); }
    static void operator delete(void* object, std::size_t size) { WipeAndFree(object, size); }
};

// Bytes on the toolkit's heap, wiped before they are given back. Converts to a span.
class SecureBuffer
{
public:
    SecureBuffer() = default;
    SecureBuffer(SecureBuffer&& other) noexcept { *this = std::move(other); }
    SecureBuffer& operator=(SecureBuffer&& other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        return *this;
    }
    ~SecureBuffer() { WipeAndFree(m_data, m_size); }

    // Makes it `size` zero bytes, in the same block when the size is unchanged. False, and empty, without memory.
    [[nodiscard]] bool Reset(std::size_t size);
    [[nodiscard]] bool Assign(Bytes bytes);
    // Hands the KitAlloc block to the caller.
    ByteItem Release() { return AsItem({std::exchange(m_data, nullptr), std::exchange(m_size, 0)}); }

    std::uint8_t* data() const { return m_data; }
    std::size_t size() const { return m_size; }
    std::uint8_t* begin() const { return m_data; }
    std::uint8_t* end() const { return m_data + m_size; }
    std::uint8_t& operator[](std::size_t index) const { return m_data[index]; }

private:
    std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
};

// A ByteItem that owns its KitAlloc block: pass its address where a function hands out such a block.
struct OwnedItem : ByteItem
{
    OwnedItem() = default;
    OwnedItem(const OwnedItem&) = delete;
    OwnedItem& operator=(const OwnedItem&) = delete;
    ~OwnedItem() { WipeAndFree(data, length); }
};

} // namespace Tessara::Crypto
