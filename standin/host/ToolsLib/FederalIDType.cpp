#include "platform/host/ToolsLib/FederalIDType.h"

#include <cctype>
#include <string_view>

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
