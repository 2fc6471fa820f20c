/*
 * Flattens one list of a JSON document into pairs of key and text, and builds and prints the
 * document again from such pairs, keeping their order and any repeated keys.
 */
#include "bench/TreeFloor.h"

#include "src/foundation/Json.h"

#include <boost/property_tree/json_parser.hpp>

#include <sstream>

using boost::property_tree::ptree;

std::vector<ReadyObject> ReadyObjectsOf(const std::string& json, const char* list)
{
    const ptree document = ReadJson(json);
    std::vector<ReadyObject> objects;
    for (const auto& [key, object] : document.get_child(list))
    {
        ReadyObject& ready = objects.emplace_back();
        for (const auto& [name, value] : object)
            ready.emplace_back(name, value.data());
    }
    return objects;
}

std::string WriteReadyObjects(const std::vector<ReadyObject>& objects, const char* list)
{
    ptree members;
    for (const ReadyObject& ready : objects)
    {
        // A child with an empty key is what the JSON writer prints as an array element.
        ptree& object = members.push_back({std::string(), ptree()})->second;
        for (const auto& [name, value] : ready)
            object.push_back({name, ptree(value)});
    }
    ptree document;
    // Swapping hands the finished members over without copying the tree.
    document.push_back({list, ptree()})->second.swap(members);
    std::ostringstream out;
    boost::property_tree::write_json(out, document, false);
    return out.str();
}
