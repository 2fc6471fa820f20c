#pragma once

// Printing a transaction's form at once, without its window.

#include "platform/host/ListsLib/CAccnt.h"
#include "platform/host/TxnModelLib/TransTag.h"

#include <string>
#include <utility>

class CTransaction;
class CTransactionForm;

// Both print the form of an opened bill or item receipt. False when nothing was printed.
bool PrintBillUsingTrans(CTransaction* transaction);
bool PrintBillforBillTrackerUsingTrans(CTransaction* transaction);

// The printing lock of an account, which keeps other users from printing checks on it. Move-only; it gives the lock
// back when unlocked or destroyed.
class CFeatureLock
{
public:
    CFeatureLock() = default;
    explicit CFeatureLock(std::string resource) : m_resource(std::move(resource)) {}
    CFeatureLock(CFeatureLock&& other) noexcept : m_resource(std::exchange(other.m_resource, {})) {}
    CFeatureLock& operator=(CFeatureLock&& other) noexcept;
    ~CFeatureLock();

    bool IsLocked() const { return !m_resource.empty(); }
    void Unlock();

private:
    std::string m_resource; // empty while not held
};

// Not held when another user prints on the account; with `interactive` the host says so.
CFeatureLock FeatureLockAccountForPrinting(const CAccnt& account, bool interactive);
// The account's write lock, which printing checks needs for their numbers. False when refused.
bool WriteLockAccountForPrinting(const CAccnt& account, bool interactive);
void ReleaseAccountForPrinting(const CAccnt& account);

// Prints the check of the open transaction; the form is the window's that asks, and may be null. False when nothing
// was printed.
bool PrintOneCheck(CTransactionForm* form, TEditHandle transaction);
