#pragma once

#include "src/secure/crypto/core/Memory.h"

// A table-driven ASN.1 codec: it reads BER and writes DER. A template describes the tree of elements, and each entry
// names one of the caller's value slots. Decoded values point into the input; nothing is copied.
namespace Tessara::Crypto {

// The codec's own statuses. Both mappings leave any other value as it is.
constexpr Status kAsnNoEncoderMemory = 600;
constexpr Status kAsnTruncated = 2048;
constexpr Status kAsnMalformed = 2049;
constexpr Status kAsnOverflow = 2050;
constexpr Status kAsnNoMemory = 2051;
constexpr Status kAsnBadUsage = 2052;
constexpr Status kAsnElementMissing = 2053;
constexpr Status kAsnContentLeftOver = 2054;
constexpr Status kAsnWrongIdentifier = 2055;
constexpr Status kAsnNoReader = 2056;
constexpr Status kAsnValueMissing = 2057;

Status KitMapAsnStatus(Status status);
MethodStatus KitAsnToMethodStatus(Status status);

// An entry's flags: an identifier octet, or kAsnAny or kAsnEnd, with kAsnOptional where it may be absent.
constexpr std::uint32_t kAsnInteger = 0x02;
constexpr std::uint32_t kAsnBitString = 0x03;
constexpr std::uint32_t kAsnOctetString = 0x04;
constexpr std::uint32_t kAsnNull = 0x05;
constexpr std::uint32_t kAsnObjectIdentifier = 0x06;
constexpr std::uint32_t kAsnSequence = 0x30; // its children follow, then a kAsnEnd
constexpr std::uint32_t kAsnSet = 0x31;      // likewise
constexpr std::uint32_t kAsnTagged = 0xA0;   // plus the tag's number; wraps the one element that follows
constexpr std::uint32_t kAsnAny = 0x102;
constexpr std::uint32_t kAsnEnd = 0x103;
constexpr std::uint32_t kAsnOptional = 0x200;
constexpr std::uint32_t kAsnImplicitList = 0x1000; // with kAsnTagged: children and a kAsnEnd follow

struct AsnElement
{
    Bytes encoding; // identifier, length and content
    Bytes content;
    std::uint32_t callbackParameter = 0;
};

class AsnEncoder;

// Without a callback, the slot is a ByteItem with the element's whole encoding.
// A null slot stores nothing when decoding. When encoding it leaves an optional element out, and is an error for any
// other that has no children to write.
struct AsnTemplateEntry
{
    std::uint32_t flags;
    Status (*decode)(const AsnElement& element, void* slot) = nullptr;
    // Called more than once for an element; it must write the same each time.
    Status (*encode)(AsnEncoder& encoder, std::uint16_t identifier, const void* slot) = nullptr;
    std::uint32_t valueIndex = 0;
};

struct AsnBitString
{
    const std::uint8_t* data = nullptr;
    std::uint32_t length = 0;
    std::uint32_t unusedBits = 0;
};

// Reads one element from the start of the input. Answers a codec status, or what a callback answered; after a
// failure the slots mean nothing.
Status KitBerDecode(const AsnTemplateEntry* entries, std::uint32_t callbackParameter, const std::uint8_t* input,
                    std::uint32_t inputLength, std::uint32_t* consumed, void* const* slots);
// Answers a toolkit status. `out` receives a KitAlloc block (see OwnedItem), and is empty after a failure.
Status KitDerEncode(const AsnTemplateEntry* entries, const void* const* slots, ByteItem* out);

// The slot is a ByteItem: the content, or the magnitude of an INTEGER that must not be negative (empty for zero).
// AsnEncodeContent writes no element at all for null data.
Status AsnDecodeContent(const AsnElement& element, void* slot);
Status AsnEncodeContent(AsnEncoder& encoder, std::uint16_t identifier, const void* slot);
Status AsnDecodeUnsigned(const AsnElement& element, void* slot);
Status AsnEncodeUnsigned(AsnEncoder& encoder, std::uint16_t identifier, const void* slot);
// The slot is a std::uint16_t. AsnDecodeExpected only compares with it.
Status AsnDecodeSmall(const AsnElement& element, void* slot);
Status AsnDecodeExpected(const AsnElement& element, void* slot);
Status AsnEncodeSmall(AsnEncoder& encoder, std::uint16_t identifier, const void* slot);
// The slot is an AsnBitString.
Status AsnDecodeBitString(const AsnElement& element, void* slot);
Status AsnEncodeBitString(AsnEncoder& encoder, std::uint16_t identifier, const void* slot);

// The envelopes of X.509 and PKCS #8; they answer toolkit statuses. `algorithm` is an object identifier's content.
// `parameters` is a whole encoding: it may be null, and is left as it is where the envelope has none.
Status DecodeSubjectPublicKeyInfo(ByteItem* algorithm, ByteItem* parameters, ByteItem* publicKey,
                                  const ByteItem* encoding);
Status EncodeSubjectPublicKeyInfo(ByteItem* out, const ByteItem* algorithm, const ByteItem* parameters,
                                  const ByteItem* publicKey);
Status DecodePrivateKeyInfo(ByteItem* algorithm, ByteItem* parameters, ByteItem* privateKey, const ByteItem* encoding);
Status EncodePrivateKeyInfo(ByteItem* out, const ByteItem* algorithm, const ByteItem* parameters,
                            const ByteItem* privateKey);

// Not for secrets.
bool KitItemEqual(const ByteItem* a, const ByteItem* b);

} // namespace Tessara::Crypto
