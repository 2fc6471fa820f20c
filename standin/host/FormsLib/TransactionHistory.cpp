#include "platform/host/FormsLib/TransactionHistory.h"

#include "standin/control/Calls.h"
#include "standin/control/Transactions.h"

// A transaction has a history once something has paid, applied or followed from it: a link.
bool DoTransHistory(ULONG recNum, HWND parent, TViewType type)
{
    const bool hasHistory = standin::FindTransaction(recNum, type) && !standin::LinksOf(recNum).empty();
    return standin::Ask("DoTransHistory", recNum, parent, type).Or(hasHistory, false);
}

void TEditDoTransJournal(ULONG recNum, TViewType type)
{
    standin::Record("TEditDoTransJournal", recNum, type);
}
