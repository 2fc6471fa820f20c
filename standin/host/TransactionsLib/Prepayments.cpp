#include "platform/host/TransactionsLib/Prepayments.h"

#include "standin/control/Calls.h"

bool PrepaymentsDBManager::IsTxnAssociatedWithPrepayment(ULONG recNum, TViewType type)
{
    return standin::Ask("PrepaymentsDBManager::IsTxnAssociatedWithPrepayment", recNum, type).Or(false);
}
