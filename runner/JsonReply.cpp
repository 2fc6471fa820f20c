/*
 * Parses a reply into a property tree while an owner object holds the reply. The text is converted
 * to UTF-8 for the parser, and the parsed tree is rebuilt recursively in the system code page.
 */
#include "runner/JsonReply.h"

#include "platform/windows/Bstr.h"
#include "platform/windows/CodePage.h"
#include "platform/windows/Heaps.h"
#include "runner/Scenario.h"
#include "tessara/owner.h"

#include <boost/property_tree/json_parser.hpp>

#include <sstream>
#include <string>

namespace runner {

namespace {

using boost::property_tree::ptree;

ptree InSystemCodePage(const ptree& tree)
{
    ptree converted(AnsiFromUtf8(tree.data()));
    for (const auto& [key, child] : tree)
        converted.push_back({AnsiFromUtf8(key), InSystemCodePage(child)});
    return converted;
}

ptree Read(const std::string& reply)
{
    std::istringstream in(Utf8FromAnsi(reply));
    ptree read;
    boost::property_tree::read_json(in, read);
    return InSystemCodePage(read);
}

} // namespace

ptree JsonReply(char* text)
{
    // The owner takes the reply before the null check and the parse, as both can throw.
    const Owner<char*, LocalFree> reply(text);
    Require(text != nullptr, "a JSON text");
    return Read(text);
}

ptree JsonReply(BSTR text)
{
    const Owner<BSTR, SysFreeString> reply(text);
    Require(text != nullptr, "a JSON text");
    return Read(AnsiFromWide(std::wstring_view(text, SysStringLen(text))));
}

} // namespace runner
