/*
 * Describes each digest by its state, initial values, byte order and compressor, from which
 * BlockDigest builds the full method. The word count of State also fixes the digest length: 4, 5
 * or 8 words give 16, 20 or 32 bytes.
 */
#pragma once

#include "src/secure/crypto/core/Objects.h"
#include "src/secure/crypto/digest/BlockDigest.h"

namespace Tessara::Crypto {

// RFC 1321
struct Md5Algorithm
{
    using State = std::array<std::uint32_t, 4>;
    // Stored in little-endian order, the first word becomes the bytes 01 23 45 67.
    static constexpr State kInitial{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
    static constexpr std::endian kOrder = std::endian::little;
    // Final then claims the 16 bytes even when it refuses the output as too small, which tells the
    // caller the size.
    static constexpr bool kReportsLengthNeeded = true;

    static void Compress(State& state, Bytes blocks);
    // The auto return type turns the function into the plain pointer that BlockDigest's
    // constructor takes.
    static auto Compressor() { return Compress; }
};

// FIPS 180
struct Sha1Algorithm
{
    using State = std::array<std::uint32_t, 5>;
    static constexpr State kInitial{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    static constexpr std::endian kOrder = std::endian::big;
    static constexpr bool kReportsLengthNeeded = false;

    static void Compress(State& state, Bytes blocks);
    static auto Compressor() { return Compress; }
};

// FIPS 180
struct Sha256Algorithm
{
    using State = std::array<std::uint32_t, 8>;
    using Function = void (*)(State& state, Bytes blocks);
    static constexpr State kInitial{0x6A09E667, 0xBB67AE85, 0x3C6EF372, 0xA54FF53A,
                                    0x510E527F, 0x9B05688C, 0x1F83D9AB, 0x5BE0CD19};
    static constexpr std::endian kOrder = std::endian::big;
    static constexpr bool kReportsLengthNeeded = false;

    static void CompressPortably(State& state, Bytes blocks);
    // The processor's SHA instructions where it has them.
    static Function Compressor();
};

using Md5 = BlockDigest<Md5Algorithm>;
using Sha1 = BlockDigest<Sha1Algorithm>;
using Sha256 = BlockDigest<Sha256Algorithm>;

extern const MethodRecord kMd5Record;
extern const MethodRecord kSha1Record;
extern const MethodRecord kSha256Record;
// In no built-in list: a caller's own list names it to keep off the processor's SHA instructions.
extern const MethodRecord kPortableSha256Record;

} // namespace Tessara::Crypto
