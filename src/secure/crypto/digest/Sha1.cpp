/*
 * Runs SHA-1's 80 steps over each block, expanding the message words as it goes, and adds the
 * result to the state.
 */
#include "src/secure/crypto/digest/Digests.h"

namespace Tessara::Crypto {
namespace {

constexpr int kStepsPerRound = 20;
constexpr std::uint32_t kRoundConstants[4] = {0x5A827999, 0x6ED9EBA1, 0x8F1BBCDC, 0xCA62C1D6};

constexpr std::uint32_t Mix(int round, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    switch (round)
    {
    case 0:
        return d ^ (b & (c ^ d));
    case 2:
        return (b & c) | (d & (b | c));
    default:
        // Rounds 1 and 3 share this function and differ in their constant.
        return b ^ c ^ d;
    }
}

} // namespace

void Sha1Algorithm::Compress(State& state, Bytes blocks)
{
    Wiped<std::array<std::uint32_t, 16>> schedule;
    for (; !blocks.empty(); blocks = blocks.subspan(kDigestBlockSize))
    {
        auto [a, b, c, d, e] = state;
#pragma GCC unroll 80
        for (int i = 0; i < 4 * kStepsPerRound; ++i)
        {
            // Sixteen slots are enough, because slot i % 16 still holds the word of step i - 16
            // when its turn comes. Step 16 combines words 0, 2, 8 and 13 and overwrites word 0.
            std::uint32_t& word = schedule[i % 16];
            if (i < 16)
                word = LoadWord<kOrder>(&blocks[4 * i]);
            else
                word = std::rotl(word ^ schedule[(i - 14) % 16] ^ schedule[(i - 8) % 16] ^ schedule[(i - 3) % 16], 1);

            const int round = i / kStepsPerRound;
            // Computed before the variables move along, while e and b still have their old values.
            const std::uint32_t sum = e + kRoundConstants[round] + word + Mix(round, b, c, d) + std::rotl(a, 5);
            e = d;
            d = c;
            c = std::rotl(b, 30);
            b = a;
            a = sum;
        }
        state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d, state[4] + e};
    }
}

} // namespace Tessara::Crypto
