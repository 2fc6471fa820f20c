#pragma once

// How far the warehouse has got with receiving a purchase order.

#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/windows/Types.h"

class CTransaction;

class CPurchaseOrderStatus
{
public:
    // The order open for reading, which the caller closes with Close(true); null when it cannot be opened or is not of
    // that type.
    CTransaction* OpenTransaction(ULONG recNum, TViewType type);
};
