#include "src/company_controls/locks/FinalTransaction.h"

#include "src/foundation/transactions/WarehouseTransactionUtil.h"

int MarkFinalAndSave(CTransaction& transaction, ULONG recNum, TViewType type)
{
    transaction.SetPending(false);
    transaction.SetTransactionApplicableForApprovals(false);
    return CWarehouseTransactionUtil::GetInstance().SaveTransaction(recNum, type);
}
