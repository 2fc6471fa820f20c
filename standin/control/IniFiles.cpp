#include "standin/control/IniFiles.h"

#include "platform/host/ToolsLib/DataIni.h"
#include "standin/control/Configuration.h"
#include "standin/control/Files.h"

#include <sstream>

namespace standin {
namespace {

using Sections = NoCaseMap<NoCaseMap<std::string>>;

std::string Trimmed(const std::string& text)
{
    constexpr const char* kBlanks = " \t\r";
    const std::size_t start = text.find_first_not_of(kBlanks);
    return start == std::string::npos ? "" : text.substr(start, text.find_last_not_of(kBlanks) + 1 - start);
}

// Of two lines with one key, the first holds.
Sections Parse(const std::string& content)
{
    Sections sections;
    std::string section;
    std::istringstream lines(content);
    for (std::string line; std::getline(lines, line);)
    {
        line = Trimmed(line);
        if (line.starts_with('['))
            section = line.substr(1, line.find(']') - 1);
        else if (const std::size_t equals = line.find('='); equals != std::string::npos)
            sections[section].emplace(Trimmed(line.substr(0, equals)), Trimmed(line.substr(equals + 1)));
    }
    return sections;
}

std::optional<std::string> Find(const Sections& sections, const char* section, const char* key)
{
    const auto* values = FindNoCase(sections, section);
    const std::string* value = values ? FindNoCase(*values, key) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

} // namespace

std::optional<std::string> IniValue(const char* fileName, const char* section, const char* key)
{
    if (Util::CompareStrings(fileName, GetMorvDataIniFileName(), Util::CaseInsensitive) == 0)
        return Find(The<Configuration>().dataIni, section, key);
    return Find(Parse(FileContent(fileName ? fileName : "").value_or("")), section, key);
}

} // namespace standin
