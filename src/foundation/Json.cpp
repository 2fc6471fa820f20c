// The only source that includes Boost's JSON header, which is slow to compile.

#include "src/foundation/Json.h"

#include "src/foundation/Guard.h"

#include <boost/property_tree/json_parser.hpp>

#include <charconv>
#include <sstream>

using boost::property_tree::ptree;

namespace {

// Boost's reader recurses, so a text of nothing but brackets would overflow the stack.
void RefuseDeepNesting(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        const char next = text[at];
        if (next == '"')
            inString = !inString;
        else if (inString)
            at += next == '\\';
        else if (next == ']' || next == '}')
            --depth;
        else if ((next == '[' || next == '{') && ++depth > kJsonDeepest)
            throw boost::property_tree::json_parser_error("nested too deeply", "", 1);
    }
}

void CopyInCodePage(const ptree& utf8, ptree& ansi)
{
    ansi.data() = AnsiFromUtf8(utf8.data());
    for (const auto& [key, child] : utf8)
        CopyInCodePage(child, ansi.push_back({AnsiFromUtf8(key), ptree()})->second);
}

} // namespace

ptree ReadJson(TextView text)
{
    RefuseDeepNesting(text);

    // The reader accepts only UTF-8, and gives "\u" escapes back as UTF-8.
    std::istringstream in(Utf8FromAnsi(text));
    ptree utf8;
    boost::property_tree::read_json(in, utf8);
    ptree ansi;
    CopyInCodePage(utf8, ansi);
    return ansi;
}

std::string WriteJson(const ptree& tree, bool pretty)
{
    std::ostringstream out;
    boost::property_tree::write_json(out, tree, pretty);
    return std::move(out).str();
}

bool IsJsonValue(TextView text)
{
    return Guarded(Silently, [&] { ReadJson(text); });
}

void AppendUnicodeEscape(std::string& json, unsigned char byte)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    json.append({'\\', 'u', '0', '0', kDigits[byte >> 4], kDigits[byte & 0xF]});
}

std::string JsonQuoted(TextView text)
{
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    for (const char character : text)
    {
        const auto byte = static_cast<unsigned char>(character);
        if (character == '"' || character == '\\')
            quoted.append({'\\', character});
        else if (character == '\r')
            quoted += "\\r";
        else if (character == '\n')
            quoted += "\\n";
        else if (character == '\t')
            quoted += "\\t";
        else if (byte < 0x20)
            AppendUnicodeEscape(quoted, byte);
        else
            quoted += character;
    }
    quoted += '"';
    return quoted;
}

std::string DoubleText(double value)
{
    // As "%.17g" prints it, without the C library's arbitrary-precision arithmetic.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 17);
    return {text, written.ptr};
}

ptree& AppendChild(ptree& tree, std::string_view key)
{
    return tree.push_back({std::string(key), ptree()})->second;
}

ptree& AppendChild(ptree& tree, std::string_view key, ptree&& child)
{
    ptree& node = AppendChild(tree, key);
    node.swap(child);
    return node;
}

ptree& AppendText(ptree& tree, std::string_view key, TextView text)
{
    ptree& node = AppendChild(tree, key);
    node.data().assign(text);
    return node;
}
