#pragma once

#include "src/secure/SecureProperty.h"

namespace SCE {

// The one door to cryptography for the rest of the library. It keeps no state: each call has an object of its own.
class SecureContentEngine
{
public:
    virtual ~SecureContentEngine() = default;

    // Runs the property's recipe forwards. The arguments are those of ISecureObject::Process.
    ResultCode Process(SecureProperty& property, const std::uint8_t* input, std::uint32_t inputLength,
                       std::uint8_t** output, std::uint32_t* outputLength, const char* keyFile);

    // The recipe's object, ready to run in either direction. Empty for an unknown id or when memory runs out.
    static SecureObject CreateSecureObject(SecureProperty& property);

private:
    static void ConfigureSecureObject(ISecureObject& object, SecureProperty& property);
};

} // namespace SCE
