#pragma once

#include "src/secure/objects/SecureObject.h"

namespace SCE {

// Bytes to text and back. Both directions fail with kEncodingFailed.
class RFC1113Encode final : public ISecureObject
{
public:
    ResultCode Process(const std::uint8_t* input, std::uint32_t inputLength, std::uint8_t** output,
                       std::uint32_t* outputLength, const char* keyFile) override;
    ResultCode Inverse(const std::uint8_t* input, std::uint32_t inputLength, std::uint8_t** output,
                       std::uint32_t* outputLength, const char* keyFile) override;
};

} // namespace SCE
