#pragma once

#include "src/secure/adapters/CngHandles.h"
#include "src/secure/objects/SecureObject.h"

namespace SCE {

// A 32-byte key from a password, by PBKDF2 with HMAC-SHA-256. Fails until it has been given an iteration count.
class PBKDF2Crypto final : public ISecureObject
{
public:
    ResultCode Process(const std::uint8_t* input, std::uint32_t inputLength, std::uint8_t** output,
                       std::uint32_t* outputLength, const char* keyFile) override;
    void SetBytes(std::uint32_t field, const std::uint8_t* bytes, std::uint32_t length) override;
    void SetWord(std::uint32_t field, std::uint32_t value, std::uint32_t second) override;

private:
    ResultCode Derive(Buffer& data);

    OwnedCngProvider m_provider;
    std::optional<Buffer> m_salt;
    std::uint32_t m_iterations = 0;
};

} // namespace SCE
