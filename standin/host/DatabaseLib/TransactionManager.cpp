#include "platform/host/DatabaseLib/TransactionManager.h"

#include "standin/control/Calls.h"
#include "standin/control/Ledger.h"
#include "standin/control/Locks.h"

namespace {

constexpr const char* kDataTransactions = "data transaction";
constexpr const char* kLockAssertionsOff = "lock assertions switched off";

struct DataTransactions
{
    int open = 0;
};

} // namespace

int TransactionManager::BeginTransaction()
{
    if (standin::Fails("TransactionManager::BeginTransaction"))
        return 1;
    ++standin::The<DataTransactions>().open;
    standin::AccountOf(kDataTransactions).Lend();
    return 0;
}

bool TransactionManager::IsTransactionOpen()
{
    return standin::The<DataTransactions>().open > 0;
}

void TransactionManager::EndTransaction()
{
    standin::Note("TransactionManager::EndTransaction");
    if (standin::The<DataTransactions>().open == 0)
        return standin::Complain("a data transaction was ended that had not begun");
    --standin::The<DataTransactions>().open;
    standin::AccountOf(kDataTransactions).TakeBack();
}

bool TransactionManager::AcquireGlobalWriteLock()
{
    return !standin::Fails("TransactionManager::AcquireGlobalWriteLock") &&
           standin::AcquireLock(standin::kGlobalWriteLock);
}

void TransactionManager::ReleaseGlobalWriteLock()
{
    standin::Note("TransactionManager::ReleaseGlobalWriteLock");
    standin::ReleaseLock(standin::kGlobalWriteLock);
}

void TransactionManager::DisableLockAssertions()
{
    standin::Note("TransactionManager::DisableLockAssertions");
    standin::AccountOf(kLockAssertionsOff).Lend();
}

void TransactionManager::EnableLockAssertions()
{
    standin::Note("TransactionManager::EnableLockAssertions");
    standin::AccountOf(kLockAssertionsOff).TakeBack();
}
