#pragma once

// The expense tracker's change listener: while the window runs, each change to a purchase order, bill, bill payment,
// credit, item receipt, check or card charge reaches it as one row, and each change to a vendor as one record,
// before the host's notice returns. Once started it stays for the life of the process, idle while the window is closed.

class CMorvXMLBuilder;
class TargType;

class ExpenseTrackerDataMgr
{
public:
    // Does nothing when already listening.
    static void InitDataChangeListener();
    static void TerminateDataChangeListener();
    static bool IsListening();
    static void InitViewModelEvents();
};

// The listener's row of the target: nothing for an inactive one.
void PushExpenseTrackerTarget(TargType* target, CMorvXMLBuilder& xml);
