#include "platform/host/PayrollServicesLib/URLEncode.h"

#include "standin/control/Calls.h"

#include <cctype>

Util::TString URLEncode(const Util::TString& text, bool spaceAsPercent)
{
    standin::Record("URLEncode", text, spaceAsPercent);
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char character : std::string_view(text))
    {
        const auto byte = static_cast<unsigned char>(character);
        if (std::isalnum(byte) || character == '-' || character == '_' || character == '.' || character == '~')
            encoded += character;
        else if (character == ' ' && !spaceAsPercent)
            encoded += '+';
        else
            encoded += {'%', kDigits[byte >> 4], kDigits[byte & 15]};
    }
    return Util::TString(encoded);
}
