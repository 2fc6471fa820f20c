#pragma once

#include <cstdint>

// Asks the main window to point at its help menu with a bubble. The host's fields are zero when the bridge sends it.
struct CNotifyESDHelpMenuBubble
{
    std::uint32_t fields[3] = {};
};
