#pragma once

// An account being made or changed the way the host's own account form does it, each value checked as it is given.

#include "platform/host/ListsLib/CAccnt.h"
#include "platform/host/UtilitiesLib/Status.h"

namespace ABM {

class EDLConfirm;

// Nothing is stored until Save; the object is freed with Release.
class EDLAccount
{
public:
    // The record number by which Create makes a new account.
    static constexpr int kNewAccount = CAbstractEdListElement::kNewRecNum;

    // Succeeds when the company has an account of that qualified name.
    static Util::Status IsExistedName(const char* name);
    // Opens the account of that qualified name; `account` is null after a failure.
    static Util::Status Create(EDLAccount** account, const char* name, EDLConfirm* confirm);
    // Opens the account of that record number, or makes a new one for kNewAccount.
    static Util::Status Create(EDLAccount** account, int recNum, EDLConfirm* confirm);

    // Whether the account's numbers come from its online banking, which the host keeps them from being changed here.
    Util::Status IsOnlineBankingAccount(bool& online);
    // Readies the object for the values that follow.
    Util::Status Init();
    Util::Status SetAccountType(AccntTypeType type);
    Util::Status SetName(const char* name);
    Util::Status SetBankAccountNumber(const char* number);
    Util::Status SetRoutingNumber(const char* number);
    // Stores the account under its locks. A new one is refused for a name that the list already has.
    Util::Status Save(EDLConfirm* confirm);
    void Release();

private:
    EDLAccount() = default;
    ~EDLAccount() = default;
    struct Draft;
    Draft* m_draft = nullptr;
};

} // namespace ABM
