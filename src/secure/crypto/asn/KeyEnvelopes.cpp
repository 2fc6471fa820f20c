/*
 * Packs a key and its algorithm identifier into the two standard ASN.1 wrappers,
 * SubjectPublicKeyInfo for public keys and PrivateKeyInfo for private ones, and unpacks them
 * again. One template table describes each wrapper, and each function lines up an array of slot
 * pointers with it and passes both to the BER decoder or DER encoder. Both directions share a
 * table, so a change to it alters what is read as well as what is written.
 */
#include "src/secure/crypto/asn/Asn.h"

namespace Tessara::Crypto {
namespace {

// Indexes the slots arrays below, whose order must match. Version comes last so that the arrays
// for public keys can stop at Key.
enum Slot : std::uint32_t
{
    None,
    Algorithm,
    Parameters,
    Key,
    Version,
};

constexpr std::uint16_t kPrivateKeyInfoVersion = 0;

constexpr AsnTemplateEntry kSubjectPublicKeyInfo[] = {
    {kAsnSequence},
    {kAsnSequence},
    {kAsnObjectIdentifier, AsnDecodeContent, AsnEncodeContent, Algorithm},
    {kAsnAny | kAsnOptional, nullptr, nullptr, Parameters},
    {kAsnEnd},
    {kAsnBitString, AsnDecodeBitString, AsnEncodeBitString, Key},
    {kAsnEnd},
};

// The key is an OCTET STRING here and goes straight to the caller's item, so it needs no check for
// unused bits.
constexpr AsnTemplateEntry kPrivateKeyInfo[] = {
    {kAsnSequence},
    {kAsnInteger, AsnDecodeExpected, AsnEncodeSmall, Version},
    {kAsnSequence},
    {kAsnObjectIdentifier, AsnDecodeContent, AsnEncodeContent, Algorithm},
    {kAsnAny | kAsnOptional, nullptr, nullptr, Parameters},
    {kAsnEnd},
    {kAsnOctetString, AsnDecodeContent, AsnEncodeContent, Key},
    {kAsnTagged | kAsnImplicitList | kAsnOptional}, // attributes, which nothing here uses
    {kAsnEnd},
    {kAsnEnd},
};

} // namespace

Status DecodeSubjectPublicKeyInfo(ByteItem* algorithm, ByteItem* parameters, ByteItem* publicKey,
                                  const ByteItem* encoding)
{
    AsnBitString bits;
    void* const slots[] = {nullptr, algorithm, parameters, &bits};
    if (const Status status = KitBerDecode(kSubjectPublicKeyInfo, 0, encoding->data, encoding->length, nullptr, slots))
        return KitMapAsnStatus(status);
    // Keys are whole bytes, so a bit string that ends inside a byte is refused, and publicKey
    // stays untouched.
    if (bits.unusedBits != 0)
        return kBadData;
    *publicKey = {bits.data, bits.length};
    return kOk;
}

Status EncodeSubjectPublicKeyInfo(ByteItem* out, const ByteItem* algorithm, const ByteItem* parameters,
                                  const ByteItem* publicKey)
{
    const AsnBitString bits{publicKey->data, publicKey->length};
    const void* const slots[] = {nullptr, algorithm, parameters, &bits};
    return KitDerEncode(kSubjectPublicKeyInfo, slots, out);
}

Status DecodePrivateKeyInfo(ByteItem* algorithm, ByteItem* parameters, ByteItem* privateKey, const ByteItem* encoding)
{
    // Holds the expected version before the decoder gets its address.
    std::uint16_t version = kPrivateKeyInfoVersion;
    void* const slots[] = {nullptr, algorithm, parameters, privateKey, &version};
    return KitMapAsnStatus(KitBerDecode(kPrivateKeyInfo, 0, encoding->data, encoding->length, nullptr, slots));
}

Status EncodePrivateKeyInfo(ByteItem* out, const ByteItem* algorithm, const ByteItem* parameters,
                            const ByteItem* privateKey)
{
    const void* const slots[] = {nullptr, algorithm, parameters, privateKey, &kPrivateKeyInfoVersion};
    return KitDerEncode(kPrivateKeyInfo, slots, out);
}

} // namespace Tessara::Crypto
