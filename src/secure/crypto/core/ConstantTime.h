#pragma once

#include "src/secure/crypto/core/Bytes.h"

#include <cstdint>

// Tests on secret values that take no branch. Combine the masks with & and |, and judge the result once.
namespace Tessara::Crypto::ConstantTime {

// All bits set for true, none for false.
using Mask = std::uint32_t;

inline Mask IsLess(std::uint32_t a, std::uint32_t b)
{
    // Read back through a volatile, so that the optimiser cannot see a boolean in it and branch on that.
    const volatile Mask mask = static_cast<Mask>((std::uint64_t{a} - b) >> 32);
    return mask;
}

inline Mask IsZero(std::uint32_t value)
{
    return IsLess(value, 1);
}

inline Mask IsEqual(std::uint32_t a, std::uint32_t b)
{
    return IsZero(a ^ b);
}

// The lengths are taken to be public.
inline Mask IsEqual(Bytes a, Bytes b)
{
    if (a.size() != b.size())
        return 0;
    std::uint32_t difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= a[i] ^ b[i];
    return IsZero(difference);
}

inline std::uint32_t Select(Mask condition, std::uint32_t whenSet, std::uint32_t whenClear)
{
    return (whenSet & condition) | (whenClear & ~condition);
}

} // namespace Tessara::Crypto::ConstantTime
