#pragma once

// The database transaction that brackets a group of reads or writes of the company file.
class TransactionManager
{
public:
    // 0 when it has begun; then EndTransaction must follow.
    static int BeginTransaction();
    static bool IsTransactionOpen();
    static void EndTransaction();

    // The company-wide lock on writing, which any user may hold. False when it is refused. Each grant needs a release.
    static bool AcquireGlobalWriteLock();
    static void ReleaseGlobalWriteLock();

    // While they are off, the host does not assert that a saved record is write-locked. Each Disable needs an Enable.
    static void DisableLockAssertions();
    static void EnableLockAssertions();
};
