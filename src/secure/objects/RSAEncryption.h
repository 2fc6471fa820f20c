#pragma once

#include "src/secure/objects/EncryptBase.h"

namespace SCE {

// RSA alone, so encrypted data must fit one block. A message is opened by an object that has the counterpart of the
// algorithm that made it: private for public, and public for private.
class RSAEncryption final : public EncryptBase
{
    ResultCode EncryptData(Buffer& data, const char* keyFile) override { return EncryptRsa(data, keyFile); }
    ResultCode DecryptData(Buffer& data, const char* keyFile) override { return DecryptRsa(data, keyFile); }
    std::uint32_t DigestBlockLength() const override { return RsaBlockLength(); }
};

} // namespace SCE
