#pragma once

#include "platform/host/ListsLib/CAccnt.h"
#include "platform/host/ListsLib/CCPayItem.h"
#include "platform/host/ListsLib/CCurrency.h"
#include "platform/host/ListsLib/CItem.h"
#include "platform/host/ListsLib/CName.h"
#include "platform/host/ListsLib/CUnit.h"
#include "platform/host/ToolsLib/Date.h"
#include "platform/host/TxnModelLib/ViewType.h"
#include "platform/host/UtilitiesLib/Money.h"
#include "platform/host/UtilitiesLib/TString.h"

#include <memory>

struct TransactionLine;
struct TransactionRecord;

// What the number given to a TargType's constructor names.
enum class TargetLookup : BYTE
{
    ByTargetId = 0,
    ByTransaction = 1, // the transaction's record number; gives its main target
};

enum class ReadFailSafeType : std::int32_t
{
    EmptyIfMissing = 1,
};

enum class ClearedState : std::int8_t
{
    Uncleared = 0,
    Pending = 1,
    Cleared = 2,
    Downloaded = 3,
};

enum class LineItemNameType : std::int32_t
{
    None = 0,
    Customer = 100,
    Vendor = 101,
    Employee = 102,
    Other = 103,
};

inline constexpr int kOrbixQueuedForSending = 1;

// One target of a transaction: the main one, which stands for the whole, or a line. The targets form a chain from the
// main one through the lines. A target keeps what it has read, whatever happens to the transaction afterwards.
class TargType
{
public:
    // A target that does not exist reads as empty, with record number 0.
    TargType(TargetLookup lookup, ULONG number, FeatureType feature, ReadFailSafeType failSafe, TViewType type);
    // The host's own way to make one. Index 0 is the main target.
    TargType(std::shared_ptr<const TransactionRecord> record, std::size_t index)
        : m_record(std::move(record)), m_index(index)
    {
    }

    // Of the transaction.
    ULONG GetRecNum() const;
    TViewType GetViewType() const;
    const char* GetDocument() const; // at most 20 characters
    DateType32 GetDate() const;
    DateType32 GetDueDate() const;
    BalType GetOpenBalance() const;
    bool GetPending() const; // a pending transaction does not post
    bool GetPaid() const;
    bool GetIsInactive() const;
    bool GetReceived() const;
    bool GetManuallyClosed() const;
    bool GetInvoiced() const;
    ClearedState GetCleared() const;
    int GetOrbixState() const;
    // When it was entered and last changed, in seconds since 1970.
    ULONG GetMasterTimestamp() const;
    ULONG GetModTime() const;

    // Of this target.
    ULONG GetTargetId() const;
    ULONG GetNextTargetId() const; // 0 at the end of the chain
    BalType GetAmount() const;
    BalType GetQuantity() const;
    BalType GetUnitPrice() const;
    CUnit GetUom() const;          // the base unit, which has no name, when the line names none
    CCurrency GetCurrency() const; // of the transaction; not valid for the home currency
    // Of the transaction: home units for one unit of its currency.
    double GetExchangeRate() const;
    // The main target of the target's transaction; null when the transaction is gone.
    std::unique_ptr<TargType> GetMasterPtr() const;
    Util::TString GetStrMemo() const;
    CAccnt GetAccount() const;
    CItem GetItem() const;
    CCPayItem GetPayItem() const;
    CName GetName() const;
    LineItemNameType GetLineItemNameType() const;
    // The name when it is of that kind, and otherwise one that is not valid.
    CName GetCustomerName() const;
    CName GetVendorName() const;
    CName GetEmployeeName() const;
    CName GetOtherName() const;

private:
    const TransactionLine* Line() const;

    std::shared_ptr<const TransactionRecord> m_record;
    std::size_t m_index = 0;
};

inline constexpr int kInHomeCurrency = 0;

BalType OpenTargetBalance(const TargType* target, int currency);
// With the sign of the ledger, in which what is still to come on a purchase order is below zero.
BalType OpenTargetBalanceWithPOs(const TargType* target, int currency);
