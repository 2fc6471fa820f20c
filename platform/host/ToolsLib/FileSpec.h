#pragma once

#include <cstddef>

// A file's full path as the host's file dialogs and company files give it, terminated within the record.
struct GlueFSSpecTag
{
    static constexpr std::size_t kPathSize = 260;

    char path[kPathSize] = "";
};
