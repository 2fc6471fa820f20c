#pragma once

#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/windows/Types.h"

// Shows what the transaction was linked to and paid by. False when the host has nothing to show.
bool DoTransHistory(ULONG recNum, HWND parent, TViewType type);
// Shows the journal entries that the transaction posted.
void TEditDoTransJournal(ULONG recNum, TViewType type);
