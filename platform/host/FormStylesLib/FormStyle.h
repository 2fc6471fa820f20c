#pragma once

#include "platform/host/TxnModelLib/TransTag.h"

// The layout of a transaction's printed form.
class CFormStyle
{
public:
    virtual ~CFormStyle() = default;

    // Prints the open transaction with this style; false when nothing was printed.
    virtual bool Print(TEditHandle transaction) = 0;
};
