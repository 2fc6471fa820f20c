/*
 * Converts single values in pairs of decode and encode functions that template entries can point
 * to. A decoder function gets an element whose extent is already known and fills the slot; an
 * encoder function hands its pieces to AsnEncoder::Write, which adds the header. The small
 * integers go through the unsigned functions, so the rules for signs and leading zeros stand in
 * one place. Failures found here are answered as toolkit statuses, not as the codec's own.
 */
#include "src/secure/crypto/asn/AsnCodec.h"

#include <algorithm>

// The element callbacks: between an element's content and the value in a slot.
namespace Tessara::Crypto {
namespace {

constexpr std::uint8_t kSignBit = 0x80;
constexpr std::uint32_t kMaxUnusedBits = 7;

Status Malformed()
{
    return KitMapAsnStatus(kAsnMalformed);
}

} // namespace

Status AsnDecodeContent(const AsnElement& element, void* slot)
{
    *static_cast<ByteItem*>(slot) = AsItem(element.content);
    return kOk;
}

Status AsnEncodeContent(AsnEncoder& encoder, std::uint16_t identifier, const void* slot)
{
    const auto* item = static_cast<const ByteItem*>(slot);
    // Data that is not null but has length 0 still writes an element, with empty content.
    return item && item->data ? KitMapAsnStatus(encoder.Write(identifier, {AsBytes(*item)})) : kOk;
}

Status AsnDecodeUnsigned(const AsnElement& element, void* slot)
{
    // The top bit of the first octet is the sign of an INTEGER: 80 is refused as negative, while
    // 00 80 passes and is stored as 80.
    if (element.content.empty() || element.content[0] >= kSignBit)
        return Malformed();
    *static_cast<ByteItem*>(slot) = AsItem(WithoutLeadingZeros(element.content));
    return kOk;
}

Status AsnEncodeUnsigned(AsnEncoder& encoder, std::uint16_t identifier, const void* slot)
{
    static constexpr std::uint8_t kZero = 0;
    const Bytes magnitude = WithoutLeadingZeros(AsBytes(*static_cast<const ByteItem*>(slot)));
    // Zero still needs one content octet, and a set top bit would read as negative: 80 goes out as
    // 00 80, 7F as it is, and an empty item as 00.
    const Bytes sign(&kZero, magnitude.empty() || magnitude[0] >= kSignBit ? 1 : 0);
    return KitMapAsnStatus(encoder.Write(identifier, {sign, magnitude}));
}

Status AsnDecodeSmall(const AsnElement& element, void* slot)
{
    ByteItem magnitude;
    // The length is taken after leading zeros are dropped, so 00 FF FF gives 65535 and 01 00 01 is
    // refused; the shift below would lose its top octet. Zero has an empty magnitude and skips the
    // loop.
    if (AsnDecodeUnsigned(element, &magnitude) != kOk || magnitude.length > sizeof(std::uint16_t))
        return Malformed();
    std::uint16_t value = 0;
    for (const std::uint8_t byte : AsBytes(magnitude))
        value = static_cast<std::uint16_t>(value << 8 | byte);
    *static_cast<std::uint16_t*>(slot) = value;
    return kOk;
}

Status AsnDecodeExpected(const AsnElement& element, void* slot)
{
    // The slot holds the expected value, so the decoded one goes to a local.
    std::uint16_t value = 0;
    return AsnDecodeSmall(element, &value) == kOk && value == *static_cast<const std::uint16_t*>(slot) ? kOk
                                                                                                       : Malformed();
}

Status AsnEncodeSmall(AsnEncoder& encoder, std::uint16_t identifier, const void* slot)
{
    std::uint8_t bigEndian[sizeof(std::uint32_t)];
    StoreWord<std::endian::big>(bigEndian, *static_cast<const std::uint16_t*>(slot));
    const ByteItem magnitude = AsItem(bigEndian);
    return AsnEncodeUnsigned(encoder, identifier, &magnitude);
}

Status AsnDecodeBitString(const AsnElement& element, void* slot)
{
    if (element.content.empty())
        return Malformed();
    const std::uint32_t unusedBits = element.content[0];
    const ByteItem bits = AsItem(element.content.subspan(1));
    // The first octet counts the padding bits in the last one, so it must be 0 when no octet
    // follows.
    if (unusedBits > (bits.length == 0 ? 0 : kMaxUnusedBits))
        return Malformed();
    *static_cast<AsnBitString*>(slot) = {bits.length == 0 ? nullptr : bits.data, bits.length, unusedBits};
    return kOk;
}

Status AsnEncodeBitString(AsnEncoder& encoder, std::uint16_t identifier, const void* slot)
{
    const auto& bits = *static_cast<const AsnBitString*>(slot);
    if (bits.unusedBits > (bits.length == 0 ? 0 : kMaxUnusedBits))
        return KitMapAsnStatus(kAsnBadUsage);
    const std::uint8_t unusedBits[] = {static_cast<std::uint8_t>(bits.unusedBits)};
    // There is no last octet to mask, and length - 1 below would wrap.
    if (bits.length == 0)
        return KitMapAsnStatus(encoder.Write(identifier, {unusedBits}));
    // DER wants the padding bits to be zero. They are cleared in a copy, which leaves the caller's
    // data alone: with 3 unused bits, FF is written as F8.
    const std::uint8_t last[] = {static_cast<std::uint8_t>(bits.data[bits.length - 1] & 0xFF << bits.unusedBits)};
    return KitMapAsnStatus(encoder.Write(identifier, {unusedBits, Bytes(bits.data, bits.length - 1), last}));
}

} // namespace Tessara::Crypto
