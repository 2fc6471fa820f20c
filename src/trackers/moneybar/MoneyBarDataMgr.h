#pragma once

// The income tracker's change listener: while it exists, each change to a transaction or a customer reaches the
// window as one row or one customer record, before the host's notice returns.

#include "tessara/export.h"

class MoneyBarDataMgr
{
public:
    TESSARA_API ~MoneyBarDataMgr();

    // Does nothing when already listening.
    static void InitDataChangeListener();
    static void TerminateDataChangeListener();
    static bool IsListening();
    static void InitViewModelEvents();
};

// The window's native state ends: its loaders, its listener and the unbilled time and costs view.
void EndIncomeTrackerWindow();
