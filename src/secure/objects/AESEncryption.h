#pragma once

#include "src/secure/objects/EncryptBase.h"

namespace SCE {

// AES alone. The digest and the data are encrypted under the same key and IV, and the message carries neither.
class AESEncryption : public EncryptBase
{
public:
    AESEncryption() = default;

    // The class fixes its algorithms.
    void SetAlgorithm(std::uint32_t, Crypto::InfoAccessor) final {}

protected:
    explicit AESEncryption(Mode aes256Mode) : EncryptBase(aes256Mode) {}

private:
    ResultCode EncryptData(Buffer& data, const char*) final { return EncryptSymmetric(data); }
    ResultCode DecryptData(Buffer& data, const char*) final { return DecryptSymmetric(data); }
    std::uint32_t DigestBlockLength() const final { return SymmetricLength(DigestLength()); }
};

class AES256Encryption final : public AESEncryption
{
public:
    AES256Encryption() : AESEncryption(Mode::Toolkit) {}
};

// Needs Field::kVariant before the key, to know its chaining.
class AES256CNGEncryption final : public AESEncryption
{
public:
    AES256CNGEncryption() : AESEncryption(Mode::Cng) {}
};

} // namespace SCE
