/*
 * Opens single transactions for reading and starts transaction lists, leaving the results in
 * owners that close them.
 */
#include "src/foundation/Transactions.h"

OpenedTransaction<> OpenTransaction(ULONG recNum, TViewType type, bool* granted)
{
    // The lambda may capture by reference because CreateTransaction calls it before returning.
    // `granted` may be null.
    return CreateTransaction<CTransaction>(
        std::make_unique<TXNConfirm>(),
        [&](TXNConfirm* confirm, CTransaction** out) {
            return CTransaction::Create(recNum, confirm, out, FeatureType::Read, type, 0);
        },
        granted);
}

HRESULT OpenTransactionList(TCritType* criteria, TxListProc proc, void* refCon, TransactionList& list)
{
    constexpr LONG kAscending = 1;
    // The list reaches its owner through Put(), so the caller's `list` must outlive its use.
    return CreateTxList(criteria, proc, nullptr, nullptr, refCon, 0, kAscending, list.Put(), nullptr, TRUE, nullptr);
}
