#pragma once

#include "src/secure/objects/SecureObject.h"

namespace SCE {

// The digest of the input, as text under FlagEncoded.
class CreateHash final : public ISecureObject
{
public:
    explicit CreateHash(Crypto::InfoAccessor digestType) : m_digestType(digestType) {}

    ResultCode Process(const std::uint8_t* input, std::uint32_t inputLength, std::uint8_t** output,
                       std::uint32_t* outputLength, const char* keyFile) override;
    // Replaces the flags, where the encryption objects add to theirs.
    void SetWord(std::uint32_t field, std::uint32_t value, std::uint32_t second) override;

private:
    Crypto::InfoAccessor m_digestType;
    std::uint32_t m_flags = 0;
};

} // namespace SCE
