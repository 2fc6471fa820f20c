#pragma once

// What the sticky note's view model has been told. Its calls are "StickyNoteViewModel::SetNote" and so on.

#include "standin/control/Host.h"

#include <optional>
#include <string>

namespace standin {

struct NotePosition
{
    int top;
    int left;
    int width;
    int height;

    bool operator==(const NotePosition&) const = default;
};

struct StickyNote
{
    std::optional<std::string> note;
    std::optional<NotePosition> position;
};

} // namespace standin
