#pragma once

// The registry of the host's machine. Keys outside "SOFTWARE" are shared by both views; the software keys of each view
// are its own. Both setters make the keys above the value.

#include "platform/windows/Types.h"

#include <string_view>

namespace standin {

enum class RegistryView
{
    Both,
    Bits64,
    Bits32,
};

// A key path under HKEY_LOCAL_MACHINE, such as "SOFTWARE\Pellion\Morvane\34.0".
void MakeRegistryKey(RegistryView view, std::string_view key);
void SetRegistryText(RegistryView view, std::string_view key, std::string_view name, std::string_view text);
void SetRegistryNumber(RegistryView view, std::string_view key, std::string_view name, DWORD number);
void DeleteRegistryValue(RegistryView view, std::string_view key, std::string_view name);

} // namespace standin
