#pragma once

#include "tessara/export.h"

// The expense tracker's change listener: while the window runs, each change to a purchase order, bill, bill payment,
// credit, item receipt, check or card charge reaches it as one row, and each change to a vendor as one record,
// before the host's notice returns. Once started it stays for the life of the process, idle while the window is closed.
//
// Its members are static; the object itself holds nothing, and its exported construction, destruction and assignment
// do nothing.
class ExpenseTrackerDataMgr
{
public:
    TESSARA_API ExpenseTrackerDataMgr();
    TESSARA_API ~ExpenseTrackerDataMgr();
    TESSARA_API ExpenseTrackerDataMgr& operator=(const ExpenseTrackerDataMgr& other);

    // Does nothing when already listening.
    static void InitDataChangeListener();
    static void TerminateDataChangeListener();
    static bool IsListening();
    static void InitViewModelEvents();
};
