#pragma once

#include "src/secure/crypto/digest/BlockDigest.h"

namespace Tessara::Crypto {

// sum += addend + carry, both big-endian with their last bytes aligned; what overflows `sum` is lost.
inline void AddBigEndian(MutableBytes sum, Bytes addend, unsigned carry = 0)
{
    for (std::size_t fromEnd = 1; fromEnd <= sum.size(); ++fromEnd)
    {
        std::uint8_t& byte = sum[sum.size() - fromEnd];
        carry += byte + (fromEnd <= addend.size() ? addend[addend.size() - fromEnd] : 0);
        byte = static_cast<std::uint8_t>(carry);
        carry >>= 8;
    }
}

// How both generators turn seeds into their state. Seeds gather in a running digest, which becomes the state when
// output is next wanted. From the second seed on the old state goes in too, so that a weak seed takes nothing away.
template <class Digest>
struct SeedPool
{
    static constexpr std::uint32_t kFirstSeeds = 2;

    void Seed(Bytes seed)
    {
        if (seedCountdown == kFirstSeeds)
        {
            digest.Finish(increment);
            increment.back() |= 1;
        }
        if (seedCountdown > 0)
            --seedCountdown;
        if (seedCountdown == 0 && !dirty)
            digest.Update(state);
        digest.Update(seed);
        dirty = true;
    }

    // Answers whether there were new seeds, and so a new state.
    bool Absorb()
    {
        if (dirty)
            digest.Finish(state);
        return std::exchange(dirty, false);
    }

    bool dirty = false;
    std::uint32_t seedCountdown = kFirstSeeds;
    Wiped<typename Digest::Value> state;
    Wiped<typename Digest::Value> increment; // odd, so that a counter stepped by it visits every value
    Digest digest;
};

} // namespace Tessara::Crypto
