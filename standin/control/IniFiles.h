#pragma once

#include <optional>
#include <string>

namespace standin {

// What every reader of ini files sees. The data ini is kept in the Configuration, and any other file on the disk.
// Case does not matter, and a null name is the empty one.
std::optional<std::string> IniValue(const char* fileName, const char* section, const char* key);

} // namespace standin
