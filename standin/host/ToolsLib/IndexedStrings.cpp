/*
 * Copies a string found by list and entry into the caller's buffer, which needs room for
 * kIndexedStringLongest characters and a terminator. An absent entry gives a placeholder such as
 * "string 12:3".
 */
#include "platform/host/ToolsLib/IndexedStrings.h"

#include "standin/control/Calls.h"
#include "standin/control/Resources.h"

#include <algorithm>
#include <cstring>
#include <string>

// The lists are the host's string resources, by list and entry.
void GetIndStringC(char* buffer, short list, short entry)
{
    standin::Note("GetIndStringC", list, entry);
    const auto& texts = standin::The<standin::StringResources>().texts;
    // The keys are unsigned, so a list of -1 is looked up as 65535.
    const auto found = texts.find({static_cast<std::uint16_t>(list), static_cast<std::uint16_t>(entry)});
    const std::string text =
        found != texts.end() ? found->second : "string " + std::to_string(list) + ":" + std::to_string(entry);
    const std::size_t length = std::min(text.size(), kIndexedStringLongest);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}
