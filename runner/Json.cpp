/*
 * Turns a JSON text in the system code page into a property tree in that same code page: the text
 * is copied, freed and converted to UTF-8 for the parser, and the parsed tree is then copied node
 * by node back into the code page.
 */
#include "runner/Json.h"

#include "platform/windows/Bstr.h"
#include "platform/windows/CodePage.h"
#include "platform/windows/Heaps.h"
#include "runner/Scenario.h"

#include <boost/property_tree/json_parser.hpp>

#include <sstream>
#include <string>

namespace runner {

namespace {

using boost::property_tree::ptree;

void CopyInCodePage(const ptree& utf8, ptree& ansi)
{
    ansi.data() = AnsiFromUtf8(utf8.data());
    for (const auto& [key, child] : utf8)
        CopyInCodePage(child, ansi.push_back({AnsiFromUtf8(key), ptree()})->second);
}

// Boost's reader takes UTF-8 only.
ptree Read(const std::string& ansi)
{
    std::istringstream in(Utf8FromAnsi(ansi));
    ptree utf8;
    boost::property_tree::read_json(in, utf8);
    ptree tree;
    CopyInCodePage(utf8, tree);
    return tree;
}

} // namespace

ptree TakeJson(char* text)
{
    Require(text != nullptr, "a JSON text");
    // The copy lets the text be freed before parsing, so JSON that makes the parser throw does not
    // leak it.
    const std::string copy = text;
    LocalFree(text);
    return Read(copy);
}

ptree TakeJson(BSTR text)
{
    Require(text != nullptr, "a JSON text");
    const std::string copy = AnsiFromWide(std::wstring_view(text, SysStringLen(text)));
    SysFreeString(text);
    return Read(copy);
}

} // namespace runner
