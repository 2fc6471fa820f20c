#pragma once

// The managed batch-delete window.

#include "platform/windows/Types.h"

// A handle onto the window's one view model. Every operation answers false when it is refused.
class BatchDeleteTransactionViewModel
{
public:
    // The text is copied; it stays the caller's.
    bool SetBatchDeleteTransactionData(BSTR xml);
};
