#pragma once

// The merge-vendors window's change listener: while it exists and the window runs, vendors added, changed or removed,
// vendor types, balances moved by transactions and the facts of the vendors picked for merging reach the window at
// once.

#include "tessara/export.h"

class MergeVendorsDataMgr
{
public:
    TESSARA_API ~MergeVendorsDataMgr();

    // Does nothing when already listening.
    static void InitDataChangeListener();
    static void TerminateDataChangeListener();
    static bool IsListening();
    static void InitViewModelEvents();
};

// The window closed: the listener ends and the window counts as not running. Nothing escapes.
void OnMergeVendorsCloseCommand();
