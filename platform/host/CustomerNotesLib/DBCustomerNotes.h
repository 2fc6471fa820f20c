#pragma once

// The notes that the company file keeps on its customers, as records of their own.

#include "platform/host/UtilitiesLib/Status.h"

namespace DBCustomerNotes {

class DBCustomerNotesMgmt
{
public:
    // Within an open transaction. `index` orders the customer's notes; `kind` and `first` are the host's
    // codes for where the note comes from and whether it begins a batch.
    static Util::Status Add(int recNum, const char* text, int index, int kind, int first);
};

} // namespace DBCustomerNotes
