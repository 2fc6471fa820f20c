#pragma once

// Owners for what the host's transaction libraries lend, and the one way to open a transaction.

#include "platform/host/TransactionsLib/CTransaction.h"
#include "platform/host/TxnModelLib/Links.h"
#include "platform/host/TxnModelLib/TxList.h"
#include "src/foundation/Owner.h"

#include <memory>

inline void EndTransaction(CTransaction* transaction)
{
    transaction->Close(true);
}

// Closing also gives up a write lock that is still held.
template <class Kind = CTransaction>
using OpenedTransaction = Owner<Kind*, EndTransaction>;

using TransactionList = Owner<TxListTag*, CloseTxList>;
using LinkList = Owner<TxnLinkList*, DisposeLinkList>;

// Runs one of the host's creators, `create(confirm, &transaction)`, which takes the confirmation over only when it
// succeeds. The result is empty after a failure, and also after a success that found no transaction (one that another
// user has deleted): `granted` tells the two apart.
template <class Kind, class Create>
OpenedTransaction<Kind> CreateTransaction(std::unique_ptr<TXNConfirm> confirm, const Create& create,
                                          bool* granted = nullptr)
{
    OpenedTransaction<Kind> transaction;
    const bool succeeded = SUCCEEDED(create(confirm.get(), transaction.Put()));
    if (succeeded)
        static_cast<void>(confirm.release());
    if (granted)
        *granted = succeeded;
    return transaction;
}

// Opens a transaction whose rules ask the user nothing.
OpenedTransaction<> OpenTransaction(ULONG recNum, TViewType type = TViewType::None, bool* granted = nullptr);

// Opens a bill, purchase order, estimate or sales order whose rules may ask the user.
template <class Kind>
OpenedTransaction<Kind> OpenTransactionAs(ULONG recNum)
{
    return CreateTransaction<Kind>(std::make_unique<TXNConfirmUI>(0), [&](TXNConfirm* confirm, Kind** transaction) {
        return Kind::Create(recNum, confirm, transaction, FeatureType::Read);
    });
}

// Has the host send the listed transactions to `proc`, which finds `refCon` again with TxListGetRefCon.
HRESULT OpenTransactionList(TCritType* criteria, TxListProc proc, void* refCon, TransactionList& list);

// Within such a procedure: the target that the message delivers, or null when it delivers none.
inline TargType* ListedTarget(TxListProcMsgTag message, LPARAM first)
{
    return message == TxListProcMsgTag::Row && first ? reinterpret_cast<TxListEntry*>(first)->target : nullptr;
}
