/*
 * Gives byte buffers a common shape: spans for input, Output for a caller's buffer, and
 * conversions between memory and 32-bit words in a stated byte order. The spans and items only
 * point at bytes that are owned elsewhere.
 */
#pragma once

#include "src/secure/crypto/Toolkit.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>

namespace Tessara::Crypto {

using Bytes = std::span<const std::uint8_t>;
using MutableBytes = std::span<std::uint8_t>;

constexpr Bytes AsBytes(const ByteItem& item)
{
    return {item.data, item.length};
}

constexpr ByteItem AsItem(Bytes bytes)
{
    // The length must fit in 32 bits.
    return {bytes.data(), static_cast<std::uint32_t>(bytes.size())};
}

// A number made of zeros only becomes empty, while 00 01 00 becomes 01 00.
constexpr Bytes WithoutLeadingZeros(Bytes number)
{
    while (!number.empty() && number.front() == 0)
        number = number.subspan(1);
    return number;
}

// A caller's (out, outLen, maxOut).
struct Output
{
    std::uint8_t* data = nullptr;
    std::uint32_t* length = nullptr;
    std::uint32_t capacity = 0;

    // Reports `size` as the length, and answers whether that much may be written.
    bool Claim(std::uint64_t size) const
    {
        // The length is reported on refusal too, so that a caller can learn the size to provide; a
        // size beyond 32 bits is given as UINT32_MAX.
        if (length)
            *length = size < UINT32_MAX ? static_cast<std::uint32_t>(size) : UINT32_MAX;
        return size <= capacity;
    }
    void SetEmpty() const { Claim(0); }
};

template <std::endian order>
constexpr std::uint32_t InByteOrder(std::uint32_t word)
{
    return order == std::endian::native ? word : __builtin_bswap32(word);
}

template <std::endian order>
std::uint32_t LoadWord(const std::uint8_t* bytes)
{
    std::uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    return InByteOrder<order>(word);
}

template <std::endian order>
void StoreWord(std::uint8_t* bytes, std::uint32_t word)
{
    word = InByteOrder<order>(word);
    std::memcpy(bytes, &word, sizeof word);
}

} // namespace Tessara::Crypto
