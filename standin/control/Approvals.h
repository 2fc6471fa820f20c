#pragma once

// The approvals engine's state.
//
//     The<TransactionApprovals>().applicable = true;
//     The<TransactionApprovals>().pending[TViewType::PurchaseOrder].push_back(order);

#include "platform/host/TxnModelLib/ViewType.h"

#include <map>
#include <vector>

namespace standin {

struct TransactionApprovals
{
    bool disabledInDCE = false;
    bool applicable = false;
    // The record numbers of the transactions with an approval status, by type.
    std::map<TViewType, std::vector<ULONG>> pending;
};

} // namespace standin
