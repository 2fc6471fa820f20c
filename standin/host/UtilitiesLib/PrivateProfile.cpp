#include "platform/host/UtilitiesLib/PrivateProfile.h"

#include "standin/control/Calls.h"
#include "standin/control/IniFiles.h"

using namespace standin;

DWORD _UtilGetPrivateProfileString(const char* section, const char* key, const char* fallback, char* buffer, DWORD size,
                                   const char* fileName)
{
    Record("_UtilGetPrivateProfileString", section, key, fallback, size);
    if (!size)
        return 0;
    const auto value = IniValue(fileName, section, key);
    const std::size_t length = value.value_or(fallback ? fallback : "").copy(buffer, size - 1);
    buffer[length] = '\0';
    return static_cast<DWORD>(length);
}

UINT _UtilGetPrivateProfileInt(const char* section, const char* key, int fallback, const char* fileName)
{
    Record("_UtilGetPrivateProfileInt", section, key, fallback);
    const auto value = IniValue(fileName, section, key);
    return static_cast<UINT>(value ? std::strtoll(value->c_str(), nullptr, 10) : fallback);
}
