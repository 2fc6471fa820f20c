#pragma once

// Multi-entity work, approvals and permissions. Narrow text is in the system code page.

#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/host/UtilitiesLib/TString.h"
#include "platform/windows/Types.h"
#include "tessara/export.h"

// Transaction locks
// A transaction stays open and write-locked from a successful lock to its release.

// The host's lock status: granted, or held by another user, whom `holder` then describes; 5 when the transaction
// cannot be opened, and `holder` is left as it was. Granted empties `holder`.
TESSARA_EXPORT ULONG LockTransaction(ULONG recNum, TViewType type, Util::TString& holder);
// Both give up the lock and close the transaction, losing what was not saved. 1 when it was not locked here.
TESSARA_EXPORT int ReleaseTransactionLock(ULONG recNum, TViewType type);
TESSARA_EXPORT int UnLockTransaction(ULONG recNum, TViewType type);
