/*
 * Finds the earliest date among the transactions that name a given list element. Anything but a
 * saved element of the names list gives a default date, and so does a name without transactions.
 */
#include "platform/host/TxnModelLib/EarliestTransaction.h"

#include "standin/control/Calls.h"
#include "standin/control/Transactions.h"

#include <algorithm>
#include <optional>

DateType32 GetEarliestTxnDateForEdListElement(const CAbstractEdListElement& element)
{
    const int recNum = element.GetRecNum();
    if (standin::Fails("GetEarliestTxnDateForEdListElement", element.GetListType(), recNum) || !recNum ||
        element.GetListType() != EdListTypeType::Names)
        return {};
    // Empty until the first transaction, so a default date never takes part in the comparison.
    std::optional<DateType32> earliest;
    for (const standin::StoredTransaction& transaction : standin::TransactionsNaming(recNum))
        earliest = earliest ? std::min(*earliest, transaction->date) : transaction->date;
    return earliest.value_or(DateType32());
}
