#include "src/secure/crypto/core/Memory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace Tessara::Crypto {

void* KitAlloc(std::size_t size)
{
    return size <= UINT32_MAX ? std::malloc(std::max<std::size_t>(size, 1)) : nullptr;
}

void* KitRealloc(void* block, std::size_t size)
{
    if (!block)
        return KitAlloc(size);
    void* resized = size <= UINT32_MAX ? std::realloc(block, std::max<std::size_t>(size, 1)) : nullptr;
    if (!resized)
        KitFree(block);
    return resized;
}

void KitFree(const void* block)
{
    std::free(const_cast<void*>(block));
}

int KitMemCompare(const void* a, const void* b, std::size_t length)
{
    const auto* left = static_cast<const std::uint8_t*>(a);
    const auto differing = std::mismatch(left, left + length, static_cast<const std::uint8_t*>(b));
    return differing.first == left + length ? 0 : *differing.first - *differing.second;
}

void KitMemCopy(void* target, const void* source, std::size_t length)
{
    // A forward copy may move bytes down within one buffer, which memcpy does not allow.
    KitMemMove(target, source, length);
}

void KitMemMove(void* target, const void* source, std::size_t length)
{
    if (length != 0)
        std::memmove(target, source, length);
}

void KitMemSet(void* target, int value, std::size_t length)
{
    if (length != 0)
        std::memset(target, value, length);
}

std::uint32_t KitStrLen(const char* text)
{
    return static_cast<std::uint32_t>(std::strlen(text));
}

void KitStrCopy(char* target, const char* source)
{
    KitMemCopy(target, source, std::strlen(source) + 1);
}

int KitStrCompare(const char* a, const char* b)
{
    const int order = std::strcmp(b, a);
    return (order > 0) - (order < 0);
}

void Wipe(void* memory, std::size_t length, std::uint8_t fill)
{
    // The compiler cannot know what a volatile pointer will call, so it cannot drop the call as a dead store.
    static void (*const volatile fillMemory)(void*, int, std::size_t) = KitMemSet;
    fillMemory(memory, fill, length);
}

void WipeAndFree(const void* block, std::size_t length)
{
    if (!block)
        return;
    Wipe(const_cast<void*>(block), length);
    KitFree(block);
}

bool SecureBuffer::Reset(std::size_t size)
{
    if (!m_data || size != m_size)
    {
        WipeAndFree(m_data, m_size);
        m_data = static_cast<std::uint8_t*>(KitAlloc(size));
        m_size = m_data ? size : 0;
    }
    Wipe(m_data, m_size);
    return m_data != nullptr;
}

bool SecureBuffer::Assign(Bytes bytes)
{
    if (!Reset(bytes.size()))
        return false;
    KitMemCopy(m_data, bytes.data(), bytes.size());
    return true;
}

} // namespace Tessara::Crypto
