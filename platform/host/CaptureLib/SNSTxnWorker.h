#pragma once

// The host's document-capture library: it stores captured documents, makes transactions of receipts, and finds the
// transactions that a receipt may belong to.

#include "platform/host/ToolsLib/Date.h"
#include "platform/host/UtilitiesLib/Money.h"
#include "platform/host/UtilitiesLib/Status.h"
#include "platform/host/UtilitiesLib/TString.h"
#include "tessara/export.h"

#include <cstdint>
#include <utility>
#include <vector>

// The kinds of transaction that capture makes and matches.
enum TXN_TYPE : std::int32_t
{
    TXN_TYPE_UNNAMED = -1, // the caller named none
    TXN_TYPE_BILL = 0,
    TXN_TYPE_CHECK = 1,
    TXN_TYPE_CREDIT_CARD_CHARGE = 2,
    TXN_TYPE_VENDOR_CREDIT = 3,
};

// The kinds of account of the account lists: those of the host's account list, and -1 for every account.
enum ACCNT_TYPE : std::int32_t
{
    ACCNT_TYPE_ALL = -1,
    ACCNT_TYPE_BANK = 0,
    ACCNT_TYPE_ACCOUNTS_PAYABLE = 5,
    ACCNT_TYPE_CREDIT_CARD = 6,
};

// A receipt as capture reads it. An id of -1 is none.
struct _ReceiptInfo
{
    Util::TString vendorName;
    BalType amount;
    DateType32 date = NullDate;
    LONG paymentAccountId = -1; // a bank or credit-card account
    LONG expenseAccountId = -1;
    LONG classId = -1;
    LONG jobId = -1;
    LONG furtherId = -1;
    Util::TString refNum;
    Util::TString memo;
};

// A transaction that a receipt may belong to.
struct _matchedTxnInfo
{
    LONG id = 0;
    LONG type = TXN_TYPE_UNNAMED;
    double amount = 0;
    LONG matchCode = 0;
    DateType32 date;
    DateType32 dueDate;
    LONG accountId = -1; // the paying account
    Util::TString refNum;
    LONG userType = -1;
    Util::TString userName;
    LONG userId = -1;
    Util::TString terms;
    std::vector<int> targAccountIds;
    std::vector<int> targJobIds;
    std::vector<int> targClassIds;
};

// Names and record numbers, in the list's order.
using SNSNameIdList = std::vector<std::pair<Util::TString, LONG>>;

// Holds no state: make one for each task. Every operation reports through its status, which is not-found
// (Util::Status::kNotFound) for a transaction, name or account that is not in the company, and not-set
// (Util::Status::kNotSet) for a kind of transaction that was not named; and each may throw.
class SNSTxnWorker
{
public:
    // The capture interface has the bridge export the assignments too; with nothing to copy, they only answer the
    // object assigned to.
    SNSTxnWorker() = default;
    SNSTxnWorker(const SNSTxnWorker&) = default;
    SNSTxnWorker(SNSTxnWorker&&) = default;
    TESSARA_API_INLINE SNSTxnWorker& operator=(const SNSTxnWorker&) { return *this; }
    TESSARA_API_INLINE SNSTxnWorker& operator=(SNSTxnWorker&&) { return *this; }

    // Stores the document at that path: "docCenter" in the document centre's inbox, "attachCenter" with what the
    // open form shows documents of, any other target in the inbox as well.
    Util::Status addDoc(Util::TString docPath, Util::TString target);
    // Attaches the document at that path to the transaction, storing it first if it is not stored yet.
    Util::Status attachDocToTxn(LONG txnId, Util::TString docPath, TXN_TYPE type);
    // Saves a new transaction of the receipt and gives its record number; `newId` is left alone on failure.
    Util::Status createNewTxn(_ReceiptInfo receipt, LONG& newId, TXN_TYPE type);
    // Opens the transaction's form for editing.
    Util::Status openTxnEdit(LONG txnId, TXN_TYPE type);
    // The due date that a transaction of the receipt would have.
    Util::Status getDueDateForTxn(_ReceiptInfo receipt, TXN_TYPE type, DateType32& dueDate);
    // Appends the transactions that the receipt may belong to, the likeliest first.
    Util::Status matchTxns(_ReceiptInfo receipt, TXN_TYPE type, std::vector<_matchedTxnInfo>& matches);

    // Each appends to the list.
    Util::Status getAccounts(SNSNameIdList& accounts, ACCNT_TYPE type);
    Util::Status getClasses(SNSNameIdList& classes);
    Util::Status getTerms(SNSNameIdList& terms);
    // Kind 2 vendors, 11 jobs (as "Customer:Job"), 0 customers, 3 employees, 4 other names; any other none.
    Util::Status getUsers(SNSNameIdList& users, int kind);
};
