#include "runner/JsonReply.h"

#include "platform/windows/Heaps.h"
#include "runner/Scenario.h"

#include <boost/property_tree/json_parser.hpp>

#include <sstream>
#include <string>

namespace runner {

namespace {

using boost::property_tree::ptree;

std::string Utf8FromLatin1(const std::string& text)
{
    std::string converted;
    for (const unsigned char byte : text)
        if (byte < 0x80)
            converted += static_cast<char>(byte);
        else
            converted += {static_cast<char>(0xC0 | (byte >> 6)), static_cast<char>(0x80 | (byte & 0x3F))};
    return converted;
}

std::string Latin1FromUtf8(const std::string& text)
{
    std::string converted;
    for (std::size_t at = 0; at < text.size(); ++at)
    {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0xC0 && at + 1 < text.size())
            converted += static_cast<char>(((byte & 0x03) << 6) | (static_cast<unsigned char>(text[++at]) & 0x3F));
        else
            converted += static_cast<char>(byte);
    }
    return converted;
}

ptree InSystemCodePage(const ptree& tree)
{
    ptree converted(Latin1FromUtf8(tree.data()));
    for (const auto& [key, child] : tree)
        converted.push_back({Latin1FromUtf8(key), InSystemCodePage(child)});
    return converted;
}

} // namespace

ptree JsonReply(char* text)
{
    Require(text != nullptr, "a JSON text");
    std::istringstream in(Utf8FromLatin1(text));
    LocalFree(text);
    ptree read;
    boost::property_tree::read_json(in, read);
    return InSystemCodePage(read);
}

} // namespace runner
