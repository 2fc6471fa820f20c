/*
 * Builds and strips PKCS #1 v1.5 blocks in place. Frame moves the message to the end of the block
 * and writes the fixed bytes, after which PadFixed or PadRandom fills the gap it hands out. Unpad
 * looks for the end of the filler and merges its checks on the deciphered bytes into one status.
 */
#include "src/secure/crypto/rsa/Pkcs1Padding.h"

#include "src/secure/crypto/core/Try.h"
#include "src/secure/crypto/rsa/Separator.h"

#include <algorithm>

namespace Tessara::Crypto {
namespace {

using namespace ConstantTime;

// A block is 0x00, its type, the filler, 0x00 and the message.
constexpr std::uint32_t kHeadLength = 2;
constexpr std::uint32_t kFramingLength = kHeadLength + 1;
constexpr std::uint8_t kFixedType = 1;
constexpr std::uint8_t kRandomType = 2;
constexpr std::uint8_t kFixedFiller = 0xFF;

// Writes everything but the filler, whose place it hands out.
Status Frame(MutableBytes block, std::uint32_t length, std::uint8_t type, MutableBytes& filler)
{
    if (length + kFramingLength > block.size())
        return kBadLength;
    // The message starts where the head will be written, so it moves first. With 20 bytes in a
    // block of 128, the filler is the 105 bytes from 2 on, the zero is at 107 and the message at
    // 108.
    KitMemMove(block.last(length).data(), block.data(), length);
    filler = block.subspan(kHeadLength, block.size() - length - kFramingLength);
    block[0] = 0;
    block[1] = type;
    block[kHeadLength + filler.size()] = 0;
    return kOk;
}

Status PadFixed(MutableBytes block, std::uint32_t length, const void*, const CipherCall&)
{
    MutableBytes filler;
    KIT_TRY(Frame(block, length, kFixedType, filler));
    std::ranges::fill(filler, kFixedFiller);
    return kOk;
}

Status PadRandom(MutableBytes block, std::uint32_t length, const void*, const CipherCall& call)
{
    MutableBytes filler;
    KIT_TRY(Frame(block, length, kRandomType, filler));
    for (std::uint8_t& byte : filler)
    {
        // A zero is drawn again, because the reader takes the first zero as the end of the filler.
        do
            KIT_TRY(KitRandomGenerate(call.random, &byte, 1, call.cancel));
        while (byte == 0);
    }
    return kOk;
}

template <std::uint8_t type>
Status Unpad(MutableBytes block, std::uint32_t length, const void*, Bytes& message)
{
    if (length < kHeadLength || length > block.size())
        return kBadData;

    const Bytes body = block.first(length).subspan(kHeadLength);
    // Random filler ends at the first zero, fixed filler at the first byte other than 0xFF, which
    // must then be zero. For type 1, the block 00 01 FF FF 00 41 gives the message 41. The message
    // is set even if the checks fail, so the status has to be looked at first.
    const Separator separator = FindSeparator(
        body, [](std::uint8_t byte) { return type == kRandomType ? IsZero(byte) : ~IsEqual(byte, kFixedFiller); });
    message = body.subspan(separator.messageStart);
    return Select(IsZero(block[0]) & IsEqual(block[1], type) & separator.found & IsZero(separator.value), kOk,
                  kBadData);
}

} // namespace

constinit const BlockPadding kPkcs1PublicPadding{PadRandom, Unpad<kFixedType>};
constinit const BlockPadding kPkcs1PrivatePadding{PadFixed, Unpad<kRandomType>};

} // namespace Tessara::Crypto
