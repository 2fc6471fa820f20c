#include "platform/host/SettingsLib/UserValidation.h"

#include "standin/control/Calls.h"

#include <cstdio>
#include <string>

// The service's cipher is not ours to have. The stand-in writes each byte as two hex digits, which keeps the real
// property that the text grows, and that a test can read it back.
Util::Status GetEncryptedDataForUMIXPValidation(const Util::TString& input, Util::TString& output)
{
    if (standin::Fails("GetEncryptedDataForUMIXPValidation", input.c_str()))
        return Util::Status::Failure();
    std::string hex;
    for (const unsigned char byte : std::string_view(input))
    {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02x", byte);
        hex += digits;
    }
    output = hex.c_str();
    return Util::Status::Success();
}
