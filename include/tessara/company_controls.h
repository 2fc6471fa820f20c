#pragma once

// Multi-entity work, approvals and permissions. Narrow text is in the system code page.

#include "platform/host/TransactionsLib/CTransaction.h"
#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/host/UtilitiesLib/TString.h"
#include "platform/windows/Types.h"
#include "tessara/export.h"

// Transaction locks
// A transaction stays open and write-locked from a successful lock to its release.

// The host's lock status: granted, or held by another user, whom `holder` then describes; 5 when the transaction
// cannot be opened, and `holder` is left as it was. Granted empties `holder`.
TESSARA_EXPORT ULONG LockTransaction(ULONG recNum, TViewType type, Util::TString& holder);
// The transaction that a lock holds open, or null. It stays the cache's.
TESSARA_EXPORT CTransaction* GetTransactionFromCache(ULONG recNum, TViewType type);
// Marks the transaction final, out of the approval workflows, and saves it under the lock of the pair: 0 saved; 1 for
// a null transaction, or when the pair is not locked here or the save fails. The lock stays.
TESSARA_EXPORT int MarkTransactionAsFinal(CTransaction* transaction, ULONG recNum, TViewType type);
// Both give up the lock and close the transaction, losing what was not saved. 1 when it was not locked here.
TESSARA_EXPORT int ReleaseTransactionLock(ULONG recNum, TViewType type);
TESSARA_EXPORT int UnLockTransaction(ULONG recNum, TViewType type);

// The bill-payment form's style
TESSARA_EXPORT bool IsBillPaymentEnabled();
// The texts go to the form-style library unchanged.
TESSARA_EXPORT void TrackBillPaymentStyleData(const char* first, const char* second, const char* third);

// Request locks
// A named lock of the host on a request, counted per holder: each acquire needs its own release. Another user of the
// company file may hold it.

// 1 when granted; 12 for a key of more than 80 characters, which the host is not asked for; 27 when another user holds
// it or the host fails; 0 on an exception. A null key is the empty key.
TESSARA_EXPORT int AcquireLockOnRequest(const char* key);
// Gives up one hold. The outcome is only logged.
TESSARA_EXPORT void ReleaseLockOnRequest(const char* key);
