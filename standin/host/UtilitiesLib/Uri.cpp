#include "platform/host/UtilitiesLib/Uri.h"

#include <charconv>

namespace Util {

namespace {

constexpr std::size_t kEscapeLength = 3;

bool IsUnreserved(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-_.!~*'()").find(c) != std::string_view::npos;
}

// The byte of the escape with which the text begins, or 0.
char EscapedByte(std::string_view text)
{
    if (text.size() < kEscapeLength || text.front() != '%')
        return 0;
    unsigned char byte = 0;
    const char* end = text.data() + kEscapeLength;
    return std::from_chars(text.data() + 1, end, byte, 16).ptr == end ? static_cast<char>(byte) : '\0';
}

} // namespace

void EncodeURIComponent(TString& text, UriRules)
{
    constexpr const char* kDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : std::string_view(text))
    {
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(c))
            encoded += c;
        else
            encoded += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
    text = encoded.c_str();
}

void DecodeURIComponent(TString& text, UriRules)
{
    std::string decoded;
    for (std::string_view rest = text; !rest.empty();)
    {
        const char byte = EscapedByte(rest);
        decoded += byte ? byte : rest.front();
        rest.remove_prefix(byte ? kEscapeLength : 1);
    }
    text = decoded.c_str();
}

} // namespace Util
