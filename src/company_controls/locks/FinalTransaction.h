#pragma once

#include "platform/host/TransactionsLib/CTransaction.h"

// Takes the transaction out of the approval workflows, as decided, and saves it through the open-transaction cache:
// 0 saved, 1 when the cache does not hold it locked under the pair or the host refuses the save. The transaction is
// changed either way, and the lock stays.
int MarkFinalAndSave(CTransaction& transaction, ULONG recNum, TViewType type);
