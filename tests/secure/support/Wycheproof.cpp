/*
 * Reads a JSON vector file into flat cases. The fields of a group are collected once, and each of
 * its tests starts from a copy of them and adds its own, which win where the names are equal.
 */
#include "tests/secure/support/Wycheproof.h"

#include "tests/support/SourceTree.h"

#include <boost/property_tree/json_parser.hpp>

#include <cstdlib>
#include <fstream>

namespace {

using boost::property_tree::ptree;

void AddFields(WycheproofCase& target, const ptree& node, const std::string& prefix = "")
{
    for (const auto& [name, child] : node)
    {
        // Elements of a JSON array have empty names, so flags are recognised by the prefix that
        // the recursion built.
        if (prefix == "flags.")
            target.flags.insert(child.data());
        else if (child.empty())
            target.fields[prefix + name] = child.data();
        else if (name != "tests")
            AddFields(target, child, prefix + name + ".");
    }
}

} // namespace

std::vector<WycheproofCase> ReadWycheproof(const std::string& fileName)
{
    std::vector<std::string> folders = {SourcePath("../shared/vectors"), kSharedVectors};
    if (const char* folder = std::getenv("TESSARA_VECTORS"))
        folders.insert(folders.begin(), folder);

    std::ifstream file;
    // The first folder in which the file opens ends the search.
    for (auto folder = folders.begin(); !file.is_open() && folder != folders.end(); ++folder)
        file.open(*folder + "/" + fileName);
    if (!file.is_open())
        return {};

    ptree root;
    read_json(file, root);
    std::vector<WycheproofCase> cases;
    for (const auto& group : root.get_child("testGroups"))
    {
        WycheproofCase common;
        AddFields(common, group.second);
        for (const auto& test : group.second.get_child("tests"))
            AddFields(cases.emplace_back(common), test.second);
    }
    return cases;
}
