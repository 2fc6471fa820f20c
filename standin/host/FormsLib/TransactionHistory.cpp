#include "platform/host/FormsLib/TransactionHistory.h"

#include "standin/control/Calls.h"

bool DoTransHistory(ULONG recNum, HWND parent, TViewType type)
{
    return standin::Ask("DoTransHistory", recNum, parent, type).Or(true, false);
}

void TEditDoTransJournal(ULONG recNum, TViewType type)
{
    standin::Record("TEditDoTransJournal", recNum, type);
}
