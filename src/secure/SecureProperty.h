#pragma once

#include "src/secure/objects/SecureObject.h"

#include <array>

namespace SCE {

// The recipes. A stamped message is text and starts with its version signature; a signed one carries an encrypted
// digest of its data; a sealed one does too, and its data is encrypted.
namespace Property {
constexpr std::uint32_t kStampedSignedPrivate = 0xCABEEF01;
constexpr std::uint32_t kStampedSignedOaep = 0xCABEEF02;
constexpr std::uint32_t kStampedSealedOaep = 0xCABEEF03;
constexpr std::uint32_t kStampedSealedPrivate = 0xCABEEF04;
constexpr std::uint32_t kRsaPrivateText = 0xCABEEF05;
constexpr std::uint32_t kStampedSignedAes = 0xCABEEF20;
constexpr std::uint32_t kStampedSealedAes = 0xCABEEF21;
constexpr std::uint32_t kStampedSignedDerivedAes = 0xCABEEF22;
constexpr std::uint32_t kStampedSealedDerivedAes = 0xCABEEF23;
constexpr std::uint32_t kStampedEnvelope = 0xCABEEF40;
constexpr std::uint32_t kPrintable = 0xCACAFE01;
constexpr std::uint32_t kSha1 = 0xCACAFE20;
constexpr std::uint32_t kMd5 = 0xCACAFE21;
constexpr std::uint32_t kSha1Text = 0xCACAFE22;
constexpr std::uint32_t kMd5Text = 0xCACAFE23;
constexpr std::uint32_t kSha256 = 0xCACAFE24;
constexpr std::uint32_t kSha256Text = 0xCACAFE25;
constexpr std::uint32_t kPbkdf2 = 0xCACAFE26;
constexpr std::uint32_t kAes = 0xCACAFE40;
constexpr std::uint32_t kRsaOaep = 0xCACAFE60;
constexpr std::uint32_t kRsaPublic = 0xCACAFE61;
// Wrapped with the private key, so any holder of the public one can read it. Always under Settings::kDefaultIv.
constexpr std::uint32_t kPrivateEnvelope = 0xCACAFE80;
} // namespace Property

// A recipe and the material for it. The caller sets the fields; a length says how much its arrays hold. The engine
// wipes the material as soon as an object has copied it, so a property serves one call.
struct SecureProperty
{
    using ByteField = std::unique_ptr<std::uint8_t[]>;
    using Pieces = std::array<ByteField, kKeyPieceCount>;

    SecureProperty(std::uint32_t id, std::uint32_t version) : id(id), version(version) {}
    virtual ~SecureProperty()
    {
        id = 0;
        version = 1;
        Clear();
    }

    // Zeroes the material and resets the lengths, the modulus size and the variant. Clear also frees the arrays.
    void Wipe();
    void Clear();

    std::uint32_t id;
    std::uint32_t version; // its low 16 bits go into the version signature
    ByteField iv;
    ByteField key;
    std::uint32_t ivLength = 0;
    std::uint32_t keyLength = 0; // without a key: the length of the one to draw
    Pieces publicKeyPieces;      // the shares of the key's RFC 1113 text
    Pieces privateKeyPieces;
    std::uint32_t publicPieceLength = 0;
    std::uint32_t privatePieceLength = 0;
    std::uint32_t modulusBits = 0; // 0 stands for 1024
    ByteField encodedKey;          // the RSA key as one text
    std::uint32_t encodedKeyLength = 0;
    std::int32_t variant = kVariantDefault;
};

} // namespace SCE
