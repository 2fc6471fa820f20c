/*
 * Records print requests in a list instead of sending anything to a printer, and manages two kinds
 * of lock per account. The feature lock is an object that releases itself when destroyed, while
 * the write lock stays until ReleaseAccountForPrinting is called.
 */
#include "platform/host/TxnFormsLib/Printing.h"

#include "platform/host/FormsLib/TransactionForm.h"
#include "platform/host/TransactionsLib/CTransaction.h"
#include "standin/control/Calls.h"
#include "standin/control/Locks.h"
#include "standin/control/Printing.h"
#include "standin/control/Transactions.h"

using namespace standin;

namespace {

bool Print(std::string_view how, const TransactionRecord& record)
{
    if (Fails(how, record.recNum))
        return false;
    The<Printing>().printed.push_back({std::string(how), record.recNum, record.type});
    return true;
}

// Differs from the text in WriteLock, so one account can have both locks held at once.
std::string PrintLock(const CAccnt& account)
{
    return "printing on account " + std::to_string(account.GetRecNum());
}

std::string WriteLock(const CAccnt& account)
{
    return "check numbers of account " + std::to_string(account.GetRecNum());
}

} // namespace

bool PrintBillUsingTrans(CTransaction* transaction)
{
    return transaction && Print("PrintBillUsingTrans", transaction->Record());
}

bool PrintBillforBillTrackerUsingTrans(CTransaction* transaction)
{
    return transaction && Print("PrintBillforBillTrackerUsingTrans", transaction->Record());
}

// Gives up its own lock before taking over the other's. The other is left with an empty name, so
// its destructor releases nothing.
CFeatureLock& CFeatureLock::operator=(CFeatureLock&& other) noexcept
{
    Unlock();
    m_resource = std::exchange(other.m_resource, {});
    return *this;
}

CFeatureLock::~CFeatureLock()
{
    Unlock();
}

// An empty name means no lock is held. The name is cleared as it is passed on, so repeated calls
// release once.
void CFeatureLock::Unlock()
{
    if (!m_resource.empty())
        ReleaseLock(std::exchange(m_resource, {}));
}

// On failure the result is a lock object that holds nothing. Fails is asked first, so a refused
// call never acquires the lock.
CFeatureLock FeatureLockAccountForPrinting(const CAccnt& account, bool interactive)
{
    const std::string resource = PrintLock(account);
    if (Fails("FeatureLockAccountForPrinting", account.GetRecNum(), interactive) || !AcquireLock(resource))
        return CFeatureLock();
    return CFeatureLock(resource);
}

bool WriteLockAccountForPrinting(const CAccnt& account, bool interactive)
{
    return !Fails("WriteLockAccountForPrinting", account.GetRecNum(), interactive) && AcquireLock(WriteLock(account));
}

void ReleaseAccountForPrinting(const CAccnt& account)
{
    ReleaseLock(WriteLock(account));
}

// Adds the entry itself rather than through Print because it also notes the form's id, which is 0
// without a form.
bool PrintOneCheck(CTransactionForm* form, TEditHandle transaction)
{
    if (!transaction || !transaction->trans)
        return false;
    const TransactionRecord& record = transaction->trans->Record();
    const short formId = form ? form->GetFormId() : 0;
    if (Fails("PrintOneCheck", formId, record.recNum))
        return false;
    The<Printing>().printed.push_back(
        {.how = "PrintOneCheck", .recNum = record.recNum, .type = record.type, .formId = formId});
    return true;
}
