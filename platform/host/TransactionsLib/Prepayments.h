#pragma once

#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/windows/Types.h"

class PrepaymentsDBManager
{
public:
    // Whether a prepayment has been taken against the transaction.
    static bool IsTxnAssociatedWithPrepayment(ULONG recNum, TViewType type);
};
