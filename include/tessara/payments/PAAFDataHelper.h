#pragma once

// What the payments activation window needs of the company file, gathered and pushed into the window's view model, and
// the bank account that the user enters there. A helper is made for one call and destroyed after it. Every operation
// catches what the host throws, logs it and goes on with what it has.

#include "platform/host/UtilitiesLib/TString.h"
#include "platform/interop/ReceivePayment.h"
#include "tessara/export.h"

#include <vector>

enum NewOrUpgrader : int
{
    NotSet = 0,
    NewUser = 1,
    Upgrader = 2,
};

// The outcomes of SaveBankInformation.
enum class BankSaveResult : short
{
    Failed = 0,   // also a name that is not an existing account, and any refused step
    NoRights = 1, // to create and to modify accounts
    MissingNumber = 2,
    Created = 3, // under a generated name
    Updated = 4, // or left as it was, for an account with online banking
};

class TESSARA_API PAAFDataHelper
{
public:
    PAAFDataHelper() = default;
    PAAFDataHelper(const PAAFDataHelper&) = delete;
    PAAFDataHelper& operator=(const PAAFDataHelper&) { return *this; }

    // Hooks the window's events to the host side.
    void InitReceivePaymentActPaafEvents();
    // The bank accounts, the user type, the industry list and the access point, in turn; a failure skips the rest.
    void ReadAndPushMorvDataToPAAFControl();
    void ReadAndPushBankAccounts();
    void ReadAndPushNewUserInfo();
    // The window learns of the merchant account elsewhere.
    void ReadAndPushUserHasMAS();
    void ReadAndPushIndustryTypes();
    void ReadAndPushPaymentAccessInfo();

    NewOrUpgrader IsNewOrUpgrader();
    // The next free generated account name; empty without the right to open accounts.
    Util::TString GenerateBankAccountName();
    // The bank accounts as "name~number~routing~online", online being "1" or "0"; nothing in a name is escaped.
    std::vector<Util::TString> ReadBankAccountsInfo();
    // Into the account of that name, or into a new one under a generated name when the name is empty. Nothing is
    // saved unless every step succeeds.
    short SaveBankInformation(const char* accountNumber, const char* routingNumber, const char* accountName);

private:
    ReceivePaymentWindowViewModel m_viewModel;
};
