#pragma once

// The notes that the company keeps on its names, as the notepad writes them.

#include "platform/windows/Types.h"

#include <string>
#include <vector>

namespace standin {

struct CustomerNotes
{
    struct Note
    {
        int name = 0; // record number
        LONG number = 0;
        std::string text;
    };

    // In the order in which they were written.
    std::vector<Note> notes;
    // What the user writes when the notepad opens; empty writes nothing.
    std::string nextText = "Called about the invoice.";
};

} // namespace standin
