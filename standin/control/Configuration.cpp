/*
 * Reads the "configuration" section into the shared Configuration, and lets tests set the same
 * values one at a time. Switches and ini values have exactly two levels, section and key, while
 * remote values and feature parameters may nest to any depth. Values are added to those already
 * there, and a repeated key replaces the earlier value.
 */
#include "standin/control/Configuration.h"

#include "standin/control/CompanyFile.h"

namespace standin {
namespace {

// Nested objects spell the path of a value.
void ReadPaths(const JsonNode& node, Configuration::Path path, std::map<Configuration::Path, std::string>& values)
{
    // One slot is added for this level and overwritten by each member in turn; the path is a copy,
    // so the caller's is unchanged. {"PIC": {"EnableFeature": "0"}} sets {"PIC", "EnableFeature"}
    // to "0", replacing the value set at the start.
    path.emplace_back();
    for (const JsonNode& member : node.Items())
    {
        path.back() = member.Key();
        // An empty object has no items, so it is stored as an empty text.
        if (member.HasItems())
            ReadPaths(member, path, values);
        else
            values[path] = member.Text();
    }
}

const CompanySection kConfiguration("configuration", kSettingsOrder, [](const JsonNode& node) {
    auto& configuration = The<Configuration>();
    for (const JsonNode& section : node["switches"].Items())
        for (const JsonNode& key : section.Items())
            SetSwitch(section.Key(), key.Key(), key.Bool());
    for (const JsonNode& section : node["ini"].Items())
        for (const JsonNode& key : section.Items())
            SetIniValue(section.Key(), key.Key(), key.Text());
    for (const JsonNode& url : node["urls"].Items())
        configuration.urls[url.Key()] = url.Text();
    ReadPaths(node["remote"], {}, configuration.remoteValues);
    ReadPaths(node["featureParameters"], {}, configuration.featureParameters);
});

} // namespace

void SetSwitch(const std::string& section, const std::string& key, bool enabled)
{
    The<Configuration>().switches[{section, key}] = enabled;
}

void SetRemoteValue(const std::string& section, const std::string& key, const std::string& value)
{
    The<Configuration>().remoteValues[{section, key}] = value;
}

void SetRemoteValue(const std::string& section, const std::string& group, const std::string& key,
                    const std::string& value)
{
    // A path of three parts is a key of its own and never meets the two-part path of the same
    // section and key.
    The<Configuration>().remoteValues[{section, group, key}] = value;
}

void SetIniValue(const std::string& section, const std::string& key, const std::string& value)
{
    The<Configuration>().dataIni[section][key] = value;
}

} // namespace standin
