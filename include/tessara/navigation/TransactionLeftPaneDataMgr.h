#pragma once

#include "platform/host/TxnModelLib/TransChanged.h"
#include "tessara/export.h"

class TargType;

// Keeps the transaction left pane up to date through one change listener.
class TESSARA_API TransactionLeftPaneDataMgr
{
public:
    static void InitMorvTransactionLeftPaneViewModelEvents();

    // Does nothing when already listening.
    static void InitDataChangeListener();
    static void TerminateDataChangeListener();

    static void NotifyMorvInvoiceTransactionChanged(TargType* target, TransChangedNotifyMsg kind);

    // Loads the record into the front form, when there is one.
    static void SetMasterId(ULONG recNum);
    // The pane lists its reminders itself.
    static void LoadReminderTxListHomePage();

    ~TransactionLeftPaneDataMgr();
};
