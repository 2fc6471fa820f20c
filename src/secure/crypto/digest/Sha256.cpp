/*
 * Compresses SHA-256 blocks in one of two ways with the same result: in plain C++, or with the x86
 * SHA instructions. Compressor picks between them when a digest is constructed, and both have the
 * same signature so that BlockDigest can call either through a pointer. Each adds the working
 * variables to the state after every block, which chains the blocks together.
 */
#include "src/secure/crypto/digest/Digests.h"

#if defined(__x86_64__)
#include <cpuid.h>
#include <immintrin.h>
#endif

namespace Tessara::Crypto {
namespace {

using State = Sha256Algorithm::State;

// The first 32 bits of the fractions of the cube roots of the first 64 primes.
alignas(16) constexpr std::uint32_t kRoundConstants[64] = {
    0x428A2F98, 0x71374491, 0xB5C0FBCF, 0xE9B5DBA5, 0x3956C25B, 0x59F111F1, 0x923F82A4, 0xAB1C5ED5,
    0xD807AA98, 0x12835B01, 0x243185BE, 0x550C7DC3, 0x72BE5D74, 0x80DEB1FE, 0x9BDC06A7, 0xC19BF174,
    0xE49B69C1, 0xEFBE4786, 0x0FC19DC6, 0x240CA1CC, 0x2DE92C6F, 0x4A7484AA, 0x5CB0A9DC, 0x76F988DA,
    0x983E5152, 0xA831C66D, 0xB00327C8, 0xBF597FC7, 0xC6E00BF3, 0xD5A79147, 0x06CA6351, 0x14292967,
    0x27B70A85, 0x2E1B2138, 0x4D2C6DFC, 0x53380D13, 0x650A7354, 0x766A0ABB, 0x81C2C92E, 0x92722C85,
    0xA2BFE8A1, 0xA81A664B, 0xC24B8B70, 0xC76C51A3, 0xD192E819, 0xD6990624, 0xF40E3585, 0x106AA070,
    0x19A4C116, 0x1E376C08, 0x2748774C, 0x34B0BCB5, 0x391C0CB3, 0x4ED8AA4A, 0x5B9CCA4F, 0x682E6FF3,
    0x748F82EE, 0x78A5636F, 0x84C87814, 0x8CC70208, 0x90BEFFFA, 0xA4506CEB, 0xBEF9A3F7, 0xC67178F2,
};

// The standard's four sigma functions. Nesting the rotations saves the copies that two-operand instructions need.
constexpr std::uint32_t Sum0(std::uint32_t x)
{
    // The inner rotations add up: 2, 2 + 11 = 13 and 2 + 11 + 9 = 22 are the three distances.
    return std::rotr(x ^ std::rotr(x ^ std::rotr(x, 9), 11), 2);
}

constexpr std::uint32_t Sum1(std::uint32_t x)
{
    // The distances come to 6, 6 + 5 = 11 and 6 + 5 + 14 = 25.
    return std::rotr(x ^ std::rotr(x ^ std::rotr(x, 14), 5), 6);
}

constexpr std::uint32_t Sigma0(std::uint32_t x)
{
    // Rotates by 7 and by 7 + 11 = 18. The shift stays outside the nesting because it drops bits
    // instead of rotating them.
    return std::rotr(x ^ std::rotr(x, 11), 7) ^ (x >> 3);
}

constexpr std::uint32_t Sigma1(std::uint32_t x)
{
    // Rotates by 17 and by 17 + 2 = 19.
    return std::rotr(x ^ std::rotr(x, 2), 17) ^ (x >> 10);
}

#if defined(__x86_64__)

bool HasShaInstructions()
{
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    // The SSSE3 bit is tested before the second query overwrites ecx. SSSE3 is needed for the byte
    // shuffle and the alignr that accompany the SHA instructions.
    return __get_cpuid(1, &eax, &ebx, &ecx, &edx) && (ecx & bit_SSSE3) &&
           __get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) && (ebx & bit_SHA);
}

__m128i LoadVector(const void* bytes)
{
    // The unaligned load is needed because blocks may start at any address.
    return _mm_loadu_si128(static_cast<const __m128i*>(bytes));
}

// The instructions keep the state as (a, b, e, f) and (c, d, g, h), highest lane first, and do two rounds each.
[[gnu::target("sha,ssse3")]] void CompressWithShaInstructions(State& state, Bytes blocks)
{
    // Reverses the bytes within each 32-bit word, since the message is big-endian and the lanes
    // are little-endian.
    const __m128i toBigEndian = _mm_set_epi8(12, 13, 14, 15, 8, 9, 10, 11, 4, 5, 6, 7, 0, 1, 2, 3);
    constexpr int kSwapNeighbours = _MM_SHUFFLE(2, 3, 0, 1);
    // From the lowest lane up, a b c d becomes b a d c; the unpacking below then joins the halves
    // into the order that the instructions want.
    const __m128i badc = _mm_shuffle_epi32(LoadVector(&state[0]), kSwapNeighbours);
    const __m128i fehg = _mm_shuffle_epi32(LoadVector(&state[4]), kSwapNeighbours);
    __m128i abef = _mm_unpacklo_epi64(fehg, badc);
    __m128i cdgh = _mm_unpackhi_epi64(fehg, badc);

    for (; !blocks.empty(); blocks = blocks.subspan(kDigestBlockSize))
    {
        const __m128i abefBefore = abef;
        const __m128i cdghBefore = cdgh;
        __m128i schedule[4];
#pragma GCC unroll 16
        for (int i = 0; i < 16; ++i)
        {
            __m128i& words = schedule[i % 4];
            if (i < 4)
                words = _mm_shuffle_epi8(LoadVector(&blocks[16 * i]), toBigEndian);
            else
            {
                // The slots are a ring of four: at i = 4, slot 0 holds words 0 to 3, slot 1 words
                // 4 to 7, and slot 3, the newest, words 12 to 15.
                const __m128i newest = schedule[(i + 3) % 4];
                // Words 9 to 12 when words 16 to 19 are being made, which straddle two slots.
                const __m128i sevenBack = _mm_alignr_epi8(newest, schedule[(i + 2) % 4], 4);
                words = _mm_add_epi32(_mm_sha256msg1_epu32(words, schedule[(i + 1) % 4]), sevenBack);
                words = _mm_sha256msg2_epu32(words, newest);
            }
            const __m128i input = _mm_add_epi32(words, LoadVector(&kRoundConstants[4 * i]));
            // Two rounds turn the old abef into the new cdgh, so the variables swap roles here and
            // the next line swaps them back.
            cdgh = _mm_sha256rnds2_epu32(cdgh, abef, input);
            abef = _mm_sha256rnds2_epu32(abef, cdgh, _mm_unpackhi_epi64(input, input));
        }
        abef = _mm_add_epi32(abef, abefBefore);
        cdgh = _mm_add_epi32(cdgh, cdghBefore);
    }

    auto* halves = reinterpret_cast<__m128i*>(state.data());
    // Undoes the rearrangement made on entry, giving a b c d here and e f g h below.
    _mm_storeu_si128(halves, _mm_shuffle_epi32(_mm_unpackhi_epi64(abef, cdgh), kSwapNeighbours));
    _mm_storeu_si128(halves + 1, _mm_shuffle_epi32(_mm_unpacklo_epi64(abef, cdgh), kSwapNeighbours));
}

#endif

} // namespace

void Sha256Algorithm::CompressPortably(State& state, Bytes blocks)
{
    Wiped<std::array<std::uint32_t, 16>> schedule;
    for (; !blocks.empty(); blocks = blocks.subspan(kDigestBlockSize))
    {
        auto [a, b, c, d, e, f, g, h] = state;
#pragma GCC unroll 64
        for (int i = 0; i < 64; ++i)
        {
            // Holds the word from 16 steps back, which is why the expansion below can simply add
            // to it.
            std::uint32_t& word = schedule[i % 16];
            if (i < 16)
                word = LoadWord<kOrder>(&blocks[4 * i]);
            else
                word += Sigma0(schedule[(i - 15) % 16]) + schedule[(i - 7) % 16] + Sigma1(schedule[(i - 2) % 16]);

            const std::uint32_t choice = g ^ (e & (f ^ g));
            // Gives b unless both a and c differ from it, in which case b is outvoted and its bit
            // flips.
            const std::uint32_t majority = b ^ ((a ^ b) & (b ^ c));
            const std::uint32_t t1 = h + kRoundConstants[i] + word + choice + Sum1(e);
            const std::uint32_t t2 = Sum0(a) + majority;
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        state = {state[0] + a, state[1] + b, state[2] + c, state[3] + d,
                 state[4] + e, state[5] + f, state[6] + g, state[7] + h};
    }
}

Sha256Algorithm::Function Sha256Algorithm::Compressor()
{
#if defined(__x86_64__)
    // Asked once: in a virtual machine the question costs more than digesting a page.
    static const bool kAvailable = HasShaInstructions();
    if (kAvailable)
        return CompressWithShaInstructions;
#endif
    return CompressPortably;
}

} // namespace Tessara::Crypto
