// Callers outside the library hold a transaction open and locked through these while they work on it.

#include "src/foundation/transactions/WarehouseTransactionUtil.h"
#include "tessara/company_controls.h"

ULONG LockTransaction(ULONG recNum, TViewType type, Util::TString& holder)
{
    ULONG status = 0;
    // The holder's name is emptied only on success; otherwise it keeps what the call left there.
    // The status is returned in both cases.
    if (CWarehouseTransactionUtil::GetInstance().LockTransaction(recNum, type, status, holder) ==
        CWarehouseTransactionUtil::kDone)
        holder = "";
    return status;
}

CTransaction* GetTransactionFromCache(ULONG recNum, TViewType type)
{
    return CWarehouseTransactionUtil::GetInstance().GetTransactionFromCache(recNum, type);
}

int MarkTransactionAsFinal(CTransaction* transaction, ULONG recNum, TViewType type)
{
    // The null test must come before the dereference below, which needs a real object.
    if (!transaction)
        return CWarehouseTransactionUtil::kFailed;
    return CWarehouseTransactionUtil::GetInstance().MarkTransactionAsFinal(*transaction, recNum, type);
}

int ReleaseTransactionLock(ULONG recNum, TViewType type)
{
    return CWarehouseTransactionUtil::GetInstance().ReleaseTransactionLock(recNum, type);
}

// Both names share one body. The alias needs its target defined in this same source file under
// exactly that unmangled symbol, so renaming the function above breaks the build.
int UnLockTransaction(ULONG recNum, TViewType type) __attribute__((alias("ReleaseTransactionLock")));
