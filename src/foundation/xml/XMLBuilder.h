#pragma once

#include "platform/windows/Types.h"

#include <string>
#include <string_view>

// Writes a small XML document: an element a line, four spaces a level, CR LF. Values are escaped, names are not, and
// it is for the caller to close what it opens.
class XMLBuilder
{
public:
    virtual ~XMLBuilder() = default;

    void OpenElement(std::string_view name, const std::string* attributeNames = nullptr,
                     const std::string* attributeValues = nullptr, int attributeCount = 0);
    void CloseElement(std::string_view name);
    // An empty value writes nothing at all.
    void AddTextElement(std::string_view name, std::string_view value);
    void AddNumberElement(std::string_view name, LONG value);

    const std::string& Text() const { return m_text; }

    // Appends `input` to `output` with the five XML entities in place of their characters.
    static void AppendEscaped(std::string_view input, std::string& output);
    // The same for callers that pass an empty output. Callers of old rely on a text without any of the five replacing
    // whatever the output held, and on an escaped one being appended to it.
    static void EscapeText(std::string_view input, std::string& output);

private:
    void WriteIndent();
    void WriteEndTag(std::string_view name);

    LONG m_level = 0;
    std::string m_text;
};
