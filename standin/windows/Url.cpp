#include "platform/windows/Url.h"

#include <cctype>
#include <string>
#include <string_view>

namespace {

bool IsUnsafe(unsigned char character)
{
    static constexpr std::string_view kUnsafe = " \"#$&+,;<=>?@[\\]^`{|}";
    return character <= 0x20 || character >= 0x7F ||
           kUnsafe.find(static_cast<char>(character)) != std::string_view::npos;
}

// Where the scheme ends: at the first ":", when what stands before it is a scheme's name (a letter, then letters,
// digits, "+", "-" or "."); otherwise the address has no scheme.
std::size_t SchemeEnd(std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon == 0 || colon == std::string_view::npos || !std::isalpha(static_cast<unsigned char>(text[0])))
        return std::string_view::npos;
    for (const char character : text.substr(0, colon))
        if (!std::isalnum(static_cast<unsigned char>(character)) && character != '+' && character != '-' &&
            character != '.')
            return std::string_view::npos;
    return colon;
}

} // namespace

bool AtlCanonicalizeUrl(const char* url, char* out, DWORD* length, DWORD flags)
{
    if (!url || !out || !length || *length == 0)
        return false;
    const std::string_view text(url);
    const std::size_t colon = SchemeEnd(text);
    std::string result;
    for (std::size_t index = 0; index < text.size(); ++index)
    {
        auto character = static_cast<unsigned char>(text[index]);
        const bool inScheme = colon != std::string_view::npos && index < colon;
        if (inScheme)
            character = static_cast<unsigned char>(std::tolower(character));
        else if (character == '\\' && colon != std::string_view::npos)
            character = '/';
        if ((flags & ATL_URL_ESCAPE) && !inScheme && IsUnsafe(character))
        {
            static constexpr char kDigits[] = "0123456789abcdef";
            result += {'%', kDigits[character >> 4], kDigits[character & 15]};
        }
        else
            result += static_cast<char>(character);
    }
    const bool fits = result.size() < *length;
    const std::size_t written = fits ? result.size() : *length - 1;
    result.copy(out, written);
    out[written] = '\0';
    *length = static_cast<DWORD>(written);
    return fits;
}
