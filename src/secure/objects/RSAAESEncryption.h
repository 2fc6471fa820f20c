#pragma once

#include "src/secure/objects/EncryptBase.h"

namespace SCE {

// AES for the data, and RSA for a digest block that then also carries the AES key and its IV.
class RSAAESEncryption : public EncryptBase
{
public:
    RSAAESEncryption() = default;

protected:
    explicit RSAAESEncryption(Mode aes256Mode) : EncryptBase(aes256Mode) {}

private:
    ResultCode EncryptData(Buffer& data, const char*) final { return EncryptSymmetric(data); }
    ResultCode DecryptData(Buffer& data, const char*) final { return DecryptSymmetric(data); }
    ResultCode SealDigest(Buffer& digest, const char* keyFile) final;
    ResultCode OpenDigest(Buffer& block, const char* keyFile) final;
    std::uint32_t DigestBlockLength() const final { return RsaBlockLength(); }

    ResultCode AdoptKeyAndIv(Bytes material);
};

class RSAAES256Encryption final : public RSAAESEncryption
{
public:
    RSAAES256Encryption() : RSAAESEncryption(Mode::Toolkit) {}
};

// Needs Field::kVariant before the key, to know its chaining.
class RSAAES256CNGEncryption final : public RSAAESEncryption
{
public:
    RSAAES256CNGEncryption() : RSAAESEncryption(Mode::Cng) {}
};

} // namespace SCE
