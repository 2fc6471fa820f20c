#include "platform/host/ToolsLib/FederalIDType.h"

#include "platform/host/ToolsLib/SSNType.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// Nine digits and nothing else, hyphens aside, are shown with hyphens after the given digit counts; anything else
// stands as it is.
Util::TString Hyphenated(const Util::TString& text, std::initializer_list<std::size_t> after)
{
    std::string digits;
    for (const char character : std::string_view(text.c_str()))
    {
        if (std::isdigit(static_cast<unsigned char>(character)))
            digits += character;
        else if (character != '-')
            return text;
    }
    if (digits.size() != 9)
        return text;
    std::string shown;
    for (std::size_t at = 0; at < digits.size(); ++at)
    {
        if (std::find(after.begin(), after.end(), at) != after.end())
            shown += '-';
        shown += digits[at];
    }
    return Util::TString(shown);
}

} // namespace

FederalIDType::FederalIDType(const char* text) : m_text(text) {}

FederalIDType::~FederalIDType() = default;

// Nine digits, with at most the one hyphen after the first two, and not all of them zero.
bool FederalIDType::IsValid(bool complete) const
{
    const std::string_view text(m_text.c_str());
    if (text.empty())
        return !complete;
    int digits = 0;
    bool nonZero = false;
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        const unsigned char character = static_cast<unsigned char>(text[at]);
        if (character == '-' && at == 2 && digits == 2)
            continue;
        if (!std::isdigit(character))
            return false;
        ++digits;
        nonZero = nonZero || character != '0';
    }
    return digits == 9 && nonZero;
}

Util::TString FederalIDType::DisplayForm() const
{
    return Hyphenated(m_text, {2});
}

SSNType::SSNType(const char* text) : m_text(text) {}

SSNType::~SSNType() = default;

Util::TString SSNType::DisplayForm() const
{
    return Hyphenated(m_text, {3, 5});
}
