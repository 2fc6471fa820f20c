#include "runner/JsonReply.h"

#include "platform/windows/CodePage.h"
#include "platform/windows/Heaps.h"
#include "runner/Scenario.h"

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

} // namespace

ptree JsonReply(char* text)
{
    Require(text != nullptr, "a JSON text");
    std::istringstream in(Utf8FromAnsi(text));
    LocalFree(text);
    ptree read;
    boost::property_tree::read_json(in, read);
    return InSystemCodePage(read);
}

} // namespace runner
