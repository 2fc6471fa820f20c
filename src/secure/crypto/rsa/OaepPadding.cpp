/*
 * Pads and unpads blocks with OAEP, working in place. Encode moves the message to the end of the
 * block, lays out the data before it, draws a random seed, then masks the data with the seed and
 * the seed with the masked data. Decode undoes the masks in the reverse order and checks the
 * result without branching on which part was wrong. Both need an OaepRecord as their parameters,
 * and OaepBlock::Start has to come before anything is hashed.
 */
#include "src/secure/crypto/rsa/OaepPadding.h"

#include "src/secure/crypto/core/Try.h"
#include "src/secure/crypto/rsa/Separator.h"

#include <algorithm>
#include <array>

namespace Tessara::Crypto {
namespace {

using namespace ConstantTime;

constexpr std::uint8_t kSeparator = 0x01;
constexpr std::size_t kLongestDigest = 32;

using DigestBuffer = Wiped<std::array<std::uint8_t, kLongestDigest>>;

// A block is 0x00, the seed, and the data: the label's digest, zeros, the separator and the message.
class OaepBlock
{
public:
    // Both views lie in the block itself. With 128 bytes and a 20-byte digest, the seed is bytes 1
    // to 20 and the data the 107 bytes from 21 on. Callers check the block against Overhead first,
    // here 42, which leaves room for 86 bytes of message.
    OaepBlock(MutableBytes block, const OaepRecord& record)
        : seed(block.subspan(1, record.digestLength)), data(block.subspan(1 + record.digestLength)), m_record(record)
    {
    }

    static std::uint32_t Overhead(const OaepRecord& record) { return 2 * record.digestLength + 2; }

    Status Start()
    {
        KIT_TRY(MakeAlgorithm(m_digest, m_record.digest));
        return KitDigestInit(m_digest.get(), nullptr, DigestMethodList, nullptr);
    }

    Status HashLabel(std::uint8_t* out) { return Hash({AsBytes(m_record.label)}, out); }
    Status MaskData() { return ApplyMgf1(seed, data); }
    Status MaskSeed() { return ApplyMgf1(data, seed); }

    const MutableBytes seed;
    const MutableBytes data;

private:
    Status Hash(std::initializer_list<Bytes> pieces, std::uint8_t* out)
    {
        for (const Bytes piece : pieces)
            KIT_TRY(KitDigestUpdate(m_digest.get(), piece.data(), static_cast<std::uint32_t>(piece.size()), nullptr));
        std::uint32_t length = 0;
        return KitDigestFinal(m_digest.get(), out, &length, m_record.digestLength, nullptr);
    }

    // XORs the target with digests of the source followed by a big-endian counter, so a second run
    // with the same source removes the mask. A target of 107 bytes takes six rounds of a 20-byte
    // digest, the last using 7 bytes.
    Status ApplyMgf1(Bytes source, MutableBytes target)
    {
        DigestBuffer mask;
        for (std::uint32_t counter = 0; !target.empty(); ++counter)
        {
            std::uint8_t counterBytes[sizeof counter];
            StoreWord<std::endian::big>(counterBytes, counter);
            KIT_TRY(Hash({source, counterBytes}, mask.data()));

            const std::size_t count = std::min<std::size_t>(target.size(), m_record.digestLength);
            for (std::size_t i = 0; i < count; ++i)
                target[i] ^= mask[i];
            target = target.subspan(count);
        }
        return kOk;
    }

    const OaepRecord& m_record;
    OwnedAlgorithm m_digest;
};

Status Encode(MutableBytes block, std::uint32_t length, const void* parameters, const CipherCall& call)
{
    const auto& record = *static_cast<const OaepRecord*>(parameters);
    if (length + OaepBlock::Overhead(record) > block.size())
        return kBadLength;

    const MutableBytes padding = block.first(block.size() - length);
    // The message arrives at the front of the block, where the padding goes, so it has to move
    // before the fill. A message of 10 bytes in a block of 128 ends up at 118, with the separator
    // at 117.
    KitMemMove(block.last(length).data(), block.data(), length);
    std::ranges::fill(padding, 0);
    padding.back() = kSeparator;

    OaepBlock oaep(block, record);
    KIT_TRY(KitRandomGenerate(call.random, oaep.seed.data(), record.digestLength, call.cancel));
    KIT_TRY(oaep.Start());
    KIT_TRY(oaep.HashLabel(oaep.data.data()));
    KIT_TRY(oaep.MaskData());
    return oaep.MaskSeed();
}

// Which check failed must not show, in the status or in the time: that would let an attacker decrypt.
Status Decode(MutableBytes block, std::uint32_t length, const void* parameters, Bytes& message)
{
    const auto& record = *static_cast<const OaepRecord*>(parameters);
    if (block.size() < OaepBlock::Overhead(record))
        return kBadData;

    OaepBlock oaep(block, record);
    DigestBuffer labelHash;
    KIT_TRY(oaep.Start());
    // The seed was masked last, from the masked data, so it has to be recovered before the data
    // changes.
    KIT_TRY(oaep.MaskSeed());
    KIT_TRY(oaep.MaskData());
    KIT_TRY(oaep.HashLabel(labelHash.data()));

    const Bytes body = oaep.data.subspan(record.digestLength);
    // The first byte that is not zero ends the run of zeros; it must turn out to be the separator.
    const Separator separator = FindSeparator(body, [](std::uint8_t byte) { return ~IsZero(byte); });
    message = body.subspan(separator.messageStart);
    // The masks are joined with & and not &&, so that each test runs whatever the others gave. The
    // message is set even when the status is kBadData.
    const Mask sound = IsEqual(length, static_cast<std::uint32_t>(block.size())) & IsZero(block[0]) &
                       IsEqual(oaep.data.first(record.digestLength), Bytes(labelHash.data(), record.digestLength)) &
                       IsEqual(separator.value, kSeparator);
    return Select(sound, kOk, kBadData);
}

// The generic last parameter lets one lambda stand in for both an encoder and a decoder.
constexpr auto kRefuse = [](MutableBytes, std::uint32_t, const void*, auto&) { return kNotSupported; };

} // namespace

constinit const BlockPadding kOaepPublicPadding{Encode, kRefuse};
constinit const BlockPadding kOaepPrivatePadding{kRefuse, Decode};

} // namespace Tessara::Crypto
