#include "platform/host/UtilitiesLib/PrivateProfile.h"

#include "platform/host/ToolsLib/DataIni.h"
#include "standin/control/Calls.h"
#include "standin/control/Configuration.h"

using namespace standin;

namespace {

// The data ini is the only one of the product's ini files that the stand-in keeps.
const std::string* Find(const char* section, const char* key, const char* fileName)
{
    if (Util::CompareStrings(fileName, GetMorvDataIniFileName(), Util::CaseInsensitive) != 0)
        return nullptr;
    const auto* values = FindNoCase(The<Configuration>().dataIni, section);
    return values ? FindNoCase(*values, key) : nullptr;
}

} // namespace

DWORD _UtilGetPrivateProfileString(const char* section, const char* key, const char* fallback, char* buffer, DWORD size,
                                   const char* fileName)
{
    Record("_UtilGetPrivateProfileString", section, key, fallback, size);
    if (!size)
        return 0;
    const std::string* value = Find(section, key, fileName);
    const std::size_t length = std::string_view(value      ? value->c_str()
                                                : fallback ? fallback
                                                           : "")
                                   .copy(buffer, size - 1);
    buffer[length] = '\0';
    return static_cast<DWORD>(length);
}

UINT _UtilGetPrivateProfileInt(const char* section, const char* key, int fallback, const char* fileName)
{
    Record("_UtilGetPrivateProfileInt", section, key, fallback);
    const std::string* value = Find(section, key, fileName);
    return static_cast<UINT>(value ? std::strtoll(value->c_str(), nullptr, 10) : fallback);
}
