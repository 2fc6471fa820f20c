/*
 * Reads a JSON list into plain key and text pairs once, then builds and writes that list again in
 * each iteration. The trees are made inside the loop, so building them is timed along with the
 * writing.
 */
#include "bench/JsonFloor.h"

#include "src/foundation/Json.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <sstream>

using boost::property_tree::ptree;

std::vector<ReadyObject> ReadyObjectsOf(const std::string& json, const char* key)
{
    const ptree document = ReadJson(json);
    std::vector<ReadyObject> objects;
    for (const auto& [name, object] : document.get_child(key))
    {
        ReadyObject& ready = objects.emplace_back();
        // Only a member's own text is taken, so a nested object or array leaves an empty text.
        for (const auto& [member, value] : object)
            ready.emplace_back(member, value.data());
    }
    return objects;
}

void WriteReadyObjects(benchmark::State& state, const std::vector<ReadyObject>& objects, const char* key)
{
    for (auto _ : state)
    {
        ptree list;
        for (const ReadyObject& ready : objects)
        {
            // Children with empty keys are written as a JSON array.
            ptree& object = list.push_back({std::string(), ptree()})->second;
            for (const auto& [name, value] : ready)
                object.push_back({name, ptree(value)});
        }
        ptree document;
        document.push_back({key, ptree()})->second.swap(list);
        std::ostringstream out;
        boost::property_tree::write_json(out, document, false);
        benchmark::DoNotOptimize(out.str());
    }
}
