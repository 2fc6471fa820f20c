#pragma once

// The batch-delete window's change listener, present while the window shows a full list.
class BatchDeleteTransactionDataMgr
{
public:
    // Does nothing when already listening.
    static void InitDataChangeListener();
    static void TerminateDataChangeListener();
    static bool IsListening();
};
