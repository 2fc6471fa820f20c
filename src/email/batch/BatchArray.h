#pragma once

// A working copy of one array of a batch record. Entry i is the array's own index i, whatever its lower bound. A
// missing array, another element type or an index outside the bounds throws _com_error(E_INVALIDARG).

#include "platform/windows/SafeArray.h"
#include "src/foundation/Text.h"

class BatchArray
{
public:
    BatchArray(SAFEARRAY* source, VARTYPE type);

    LONG Number(int index) const;
    Bstr Text(int index) const;
    void PutNumber(int index, LONG value);
    // Converted with the thread's code page.
    void PutText(int index, TextView text);

    // Puts the copy in the record's place, destroying what was there.
    void ReplaceInto(SAFEARRAY*& field);

private:
    LONG Checked(int index) const;

    Owner<SAFEARRAY*, SafeArrayDestroy> m_copy;
};
