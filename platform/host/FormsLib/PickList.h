#pragma once

// The host's pick lists: fixed choices, each with its id, kept as resources of a module.

#include "platform/windows/Types.h"

#include <cstdint>

struct PickListEntry
{
    static constexpr std::size_t kTextSize = 264;

    std::int32_t id;
    char text[kTextSize];
};

struct PickListRecord
{
    std::int32_t count;
    PickListEntry* entries; // within the same block
};

// One block from the host's memory manager, which the caller frees there; null when the module has no such list.
PickListRecord* PickListIDLoadResource(HINSTANCE module, int id);
