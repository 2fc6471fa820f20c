#pragma once

// The income tracker's change listener: while it exists, each change to a transaction or a customer reaches the
// window as one row or one customer record, before the host's notice returns.

#include "platform/host/UtilitiesLib/TString.h"
#include "platform/windows/Types.h"

class TargType;

class MoneyBarDataMgr
{
public:
    // Does nothing when already listening.
    static void InitDataChangeListener();
    static void TerminateDataChangeListener();
    static bool IsListening();
    static void InitViewModelEvents();
};

// When the transaction's form was last sent, as a date; "Pending" while one waits; otherwise empty, as it is for no
// target or one without a valid name.
Util::TString GetTransactionSentStatus(TargType* target);

// The window's native state ends: its loaders, its listener and the unbilled time and costs view.
void EndIncomeTrackerWindow();
