#pragma once

// The words that the batch-delete loaders and its change listener write alike.

#include "platform/host/TxnModelLib/ViewType.h"

// The word of a check that the window shows, or null for a type that is not one. Only checks carry an account, a
// cleared state and direct deposit.
const char* BatchDeleteCheckWord(TViewType type);
// "Pending", "Cleared", "Download" or empty.
const char* ClearedStateWord(int cleared);
