#include "platform/host/TransactionsLib/Prepayments.h"

#include "standin/control/Calls.h"
#include "standin/control/Transactions.h"

#include <algorithm>

// A payment received against an estimate or an order before it is invoiced is a prepayment.
bool PrepaymentsDBManager::IsTxnAssociatedWithPrepayment(ULONG recNum, TViewType type)
{
    const auto& links = standin::LinksOf(recNum);
    const bool linked =
        standin::FindTransaction(recNum, type) &&
        std::any_of(links.begin(), links.end(), [](const TxnLink& link) { return link.type == TxnLinkType::Payment; });
    return standin::Ask("PrepaymentsDBManager::IsTxnAssociatedWithPrepayment", recNum, type).Or(linked);
}
