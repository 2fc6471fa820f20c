#pragma once

#include "src/secure/adapters/Adapter.h"
#include "src/secure/objects/RsaKeySources.h"

namespace SCE {

constexpr std::uint32_t kAes128KeyLength = 16;
constexpr std::uint32_t kAes192KeyLength = 24;
constexpr std::uint8_t kKeyPadding = 0xAA;

// What the encryption objects share: their configuration, both ciphers and the layout of a message,
//
//     [version signature] [digest block] data
//
// as far as the flags ask for each part. A class says how the digest block and the data are encrypted. An IV or key
// that was not given is drawn at random when first needed, and kept for later operations, as is the RSA key.
class EncryptBase : public ISecureObject
{
public:
    ResultCode Process(const std::uint8_t* input, std::uint32_t inputLength, std::uint8_t** output,
                       std::uint32_t* outputLength, const char* keyFile) final;
    ResultCode Inverse(const std::uint8_t* input, std::uint32_t inputLength, std::uint8_t** output,
                       std::uint32_t* outputLength, const char* keyFile) final;

    void SetAlgorithm(std::uint32_t selector, Crypto::InfoAccessor type) override;
    void SetBytes(std::uint32_t field, const std::uint8_t* bytes, std::uint32_t length) final;
    void SetWord(std::uint32_t field, std::uint32_t value, std::uint32_t second) final;

protected:
    EncryptBase() = default;
    // AES-256 with SHA-256.
    explicit EncryptBase(Mode aes256Mode);

    bool Has(std::uint32_t flag) const { return m_flags & flag; }
    std::uint32_t DigestLength() const;
    // Of a key that is drawn or read from a key block.
    std::uint32_t KeyLength() const;
    std::uint32_t RsaBlockLength() const;
    std::uint32_t SymmetricLength(std::uint32_t plainLength) const;

    // Each replaces its argument. Under FlagEncoded the encrypted side is text.
    ResultCode EncryptSymmetric(Buffer& data);
    ResultCode DecryptSymmetric(Buffer& data);
    ResultCode EncryptRsa(Buffer& data, const char* keyFile);
    ResultCode DecryptRsa(Buffer& data, const char* keyFile);

    Mode m_mode = Mode::Toolkit;
    Buffer m_iv;
    Key m_symmetricKey;

private:
    virtual ResultCode EncryptData(Buffer& data, const char* keyFile) = 0;
    virtual ResultCode DecryptData(Buffer& data, const char* keyFile) = 0;
    // Turn the digest into its block and back.
    virtual ResultCode SealDigest(Buffer& digest, const char* keyFile) { return EncryptData(digest, keyFile); }
    virtual ResultCode OpenDigest(Buffer& block, const char* keyFile) { return DecryptData(block, keyFile); }
    // In bytes, before any encoding.
    virtual std::uint32_t DigestBlockLength() const = 0;

    ResultCode Seal(Buffer& data, const char* keyFile);
    ResultCode Open(Buffer& data, const char* keyFile);
    ResultCode PrependSignature(Buffer& data) const;
    ResultCode CheckSignature(Buffer& data) const;
    ResultCode TakePart(Buffer& data, std::uint32_t byteLength, Buffer& part) const;
    ResultCode EncodePart(Buffer& data) const;
    ResultCode DecodePart(Buffer& data) const;

    bool Uses256BitKey() const;
    Buffer DeriveKey(Bytes given) const;
    Buffer FitKey(Bytes given) const;
    ResultCode ProvideIvAndKey();
    ResultCode ProvideRsaKey(const char* keyFile);
    CipherSetup SymmetricSetup() const;

    Crypto::InfoAccessor m_digestAlgorithm = Crypto::InfoSha1;
    Crypto::InfoAccessor m_cipherAlgorithm = Crypto::InfoAesCbcPad;
    Crypto::InfoAccessor m_rsaAlgorithm = nullptr;
    Chaining m_chaining = Chaining::None;
    std::uint32_t m_keyLength = kAes128KeyLength;
    std::uint32_t m_modulusBits = 0;
    std::uint32_t m_flags = 0;
    std::uint32_t m_propertyId = 0;
    std::uint32_t m_version = 0;
    RsaKeySources m_rsaKeySources;
    Key m_rsaKey;
    // Without this, a key lost to a full heap would be replaced by a random one that nobody knows.
    bool m_lostConfiguration = false;
};

} // namespace SCE
