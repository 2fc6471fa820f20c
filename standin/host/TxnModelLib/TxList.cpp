#include "platform/host/TxnModelLib/TxList.h"

#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"
#include "standin/host/TxnModelLib/TransactionStore.h"

using namespace standin;

struct TxListTag
{
    void* refCon;
    Loan loan{kTransactionLists};
};

namespace {

bool MeetsTransaction(const TCritType& criteria, const TCritDateRange& due, const TransactionRecord& record)
{
    return (!criteria.openOnly || record.IsOpen()) &&
           IsWithin(record.date, criteria.txnDate.from, criteria.txnDate.to) &&
           IsWithin(record.dueDate, due.from, due.to) && (!criteria.name || record.name == criteria.name) &&
           (criteria.paid == TCritPaid::Either || record.paid == (criteria.paid == TCritPaid::Paid));
}

bool MeetsLine(const TCritType& criteria, const TransactionLine& line)
{
    if ((criteria.account && line.account != criteria.account) || (criteria.item && line.item != criteria.item))
        return false;
    if (criteria.targets != TCritTargets::InventoryLines)
        return true;
    return CItem(line.item).IsInventoryOrAssembly();
}

// Chosen before the first is delivered, since a procedure may change the company. A row is a transaction and the
// index of its target (0 the main one).
std::vector<std::pair<StoredTransaction, std::size_t>> Select(const TCritType& criteria)
{
    TCritDateRange due = criteria.dueDate;
    if (criteria.dayCount > 0 && !due.to.IsZero())
        due.to = DateAdd(due.to, criteria.dayCount);

    std::vector<std::pair<StoredTransaction, std::size_t>> rows;
    const auto take = [&](const StoredTransaction& record) {
        if (!MeetsTransaction(criteria, due, *record))
            return;
        if (criteria.targets == TCritTargets::Main)
            rows.emplace_back(record, 0);
        else
            for (std::size_t line = 0; line < record->lines.size(); ++line)
                if (MeetsLine(criteria, record->lines[line]))
                    rows.emplace_back(record, line + 1);
    };
    if (criteria.view.none())
    {
        for (const auto& [key, record] : AllTransactions())
            take(record);
        return rows;
    }
    // Of the types asked for only, in the order that the whole walk gives them.
    std::vector<TViewType> types;
    for (int code = static_cast<int>(TViewType::None) + 1; code <= static_cast<int>(TViewType::InventoryTransfer);
         ++code)
        if (criteria.view.test(static_cast<TViewType>(code)))
            types.push_back(static_cast<TViewType>(code));
    for (const StoredTransaction& record : AllTransactionsOfTypes(types))
        take(record);
    return rows;
}

} // namespace

TCritType* GetTCrit()
{
    return Fails("GetTCrit") ? nullptr : &(The<TCritType>() = {});
}

void DefaultTCrit(TCritType* criteria)
{
    *criteria = {};
}

void DisposeTCrit(TCritType* criteria)
{
    Note("DisposeTCrit");
    *criteria = {};
}

// The rows come in record-number order whatever the sort arguments say; they are journalled, so that a test sees them.
HRESULT CreateTxList(TCritType* criteria, TxListProc proc, TxListProc filterProc, TxListProc sortProc, void* refCon,
                     short sortColumn, LONG sortOrder, TxListTag** list, TxListSortBag* sortBag, BYTE readNow,
                     bool* cancelled)
{
    const Reply reply = Ask("CreateTxList", filterProc != nullptr, sortProc != nullptr, sortColumn, sortOrder,
                            sortBag != nullptr, readNow, cancelled != nullptr);
    if (const HRESULT status = reply.Or(S_OK, E_FAIL); status != S_OK)
        return status;
    auto rows = Select(*criteria);
    TxListTag* const opened = *list = new TxListTag{refCon};
    proc(opened, TxListProcMsgTag::Begin, 0, 0);
    for (std::size_t row = 0; row < rows.size(); ++row)
    {
        TargType target(std::move(rows[row].first), rows[row].second);
        TxListEntry entry{opened, row, rows.size(), &target};
        proc(opened, TxListProcMsgTag::Row, reinterpret_cast<LPARAM>(&entry), 0);
    }
    proc(opened, TxListProcMsgTag::End, 0, 0);
    return S_OK;
}

void* TxListGetRefCon(TxListTag* list)
{
    return list->refCon;
}

void CloseTxList(TxListTag* list)
{
    Note("CloseTxList");
    delete list;
}
