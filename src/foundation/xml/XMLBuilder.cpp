#include "src/foundation/xml/XMLBuilder.h"

#include <algorithm>

namespace {

constexpr std::size_t kIndentWidth = 4;
constexpr std::size_t kUsualLineRoom = 256;
constexpr std::size_t kGrowthFactor = 4;
constexpr std::string_view kTagAndLineEnd = ">\r\n";

const char* EntityOf(char character)
{
    switch (character)
    {
    case '"':
        return "&quot;";
    case '&':
        return "&amp;";
    case '\'':
        return "&apos;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    default:
        return nullptr;
    }
}

} // namespace

void XMLBuilder::OpenElement(std::string_view name, const std::string* attributeNames,
                             const std::string* attributeValues, int attributeCount)
{
    WriteIndent();
    m_text.append("<").append(name);
    for (int index = 0; index < attributeCount; ++index)
    {
        m_text.append(" ").append(attributeNames[index]).append("=\"");
        AppendEscaped(attributeValues[index], m_text);
        m_text += '"';
    }
    m_text += kTagAndLineEnd;
    ++m_level;
}

void XMLBuilder::CloseElement(std::string_view name)
{
    --m_level;
    WriteIndent();
    WriteEndTag(name);
}

void XMLBuilder::AddTextElement(std::string_view name, std::string_view value)
{
    if (value.empty())
        return;
    WriteIndent();
    m_text.append("<").append(name).append(">");
    AppendEscaped(value, m_text);
    WriteEndTag(name);
}

void XMLBuilder::AddNumberElement(std::string_view name, LONG value)
{
    AddTextElement(name, std::to_string(value));
}

void XMLBuilder::EscapeText(std::string_view input, std::string& output)
{
    if (std::ranges::none_of(input, EntityOf))
        output = input;
    else
        AppendEscaped(input, output);
}

void XMLBuilder::AppendEscaped(std::string_view input, std::string& output)
{
    std::size_t copied = 0;
    for (std::size_t index = 0; index < input.size(); ++index)
    {
        if (const char* entity = EntityOf(input[index]))
        {
            output.append(input, copied, index - copied).append(entity);
            copied = index + 1;
        }
    }
    output.append(input, copied);
}

void XMLBuilder::WriteIndent()
{
    // Left to double by itself, a long text spends more time moving to fresh pages than being written.
    if (m_text.capacity() - m_text.size() < kUsualLineRoom)
        m_text.reserve(kGrowthFactor * (m_text.size() + kUsualLineRoom));
    if (m_level > 0)
        m_text.append(kIndentWidth * static_cast<std::size_t>(m_level), ' ');
}

void XMLBuilder::WriteEndTag(std::string_view name)
{
    m_text.append("</").append(name).append(kTagAndLineEnd);
}
