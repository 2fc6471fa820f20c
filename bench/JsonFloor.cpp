#include "bench/JsonFloor.h"

#include "src/foundation/Json.h"

#include <boost/property_tree/json_parser.hpp>

#include <sstream>

using boost::property_tree::ptree;

std::vector<ReadyObject> ReadyObjectsOf(const std::string& json, const char* member)
{
    const ptree document = ReadJson(json);
    std::vector<ReadyObject> objects;
    for (const auto& [key, object] : document.get_child(member))
    {
        ReadyObject& ready = objects.emplace_back();
        for (const auto& [name, value] : object)
            ready.emplace_back(name, value.data());
    }
    return objects;
}

void WriteListFloor(benchmark::State& state, const char* member, const std::vector<ReadyObject>& objects,
                    std::size_t expected)
{
    for (auto _ : state)
    {
        ptree list;
        for (const ReadyObject& ready : objects)
        {
            ptree& object = list.push_back({std::string(), ptree()})->second;
            for (const auto& [name, value] : ready)
                object.push_back({name, ptree(value)});
        }
        ptree document;
        document.push_back({member, ptree()})->second.swap(list);
        std::ostringstream out;
        boost::property_tree::write_json(out, document, false);
        benchmark::DoNotOptimize(out.str());
    }
    if (objects.size() != expected)
        state.SkipWithError("objects are missing");
}
