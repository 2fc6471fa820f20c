/*
 * Presents a transaction, or one of its lines, as a target with a common set of getters. Index 0
 * stands for the transaction itself and index n for its nth line. Amount, account, name, memo,
 * quantity and target id come from the line when there is one and from the transaction otherwise,
 * while dates, states and open balance always come from the transaction. A lookup that finds
 * nothing still yields a target, backed by one shared empty record, so the getters need no null
 * check.
 */
#include "platform/host/TxnModelLib/TargType.h"

#include "standin/control/Calls.h"
#include "standin/host/TxnModelLib/TransactionStore.h"

using namespace standin;

namespace {

const StoredTransaction& NoTransaction()
{
    static const auto none = std::make_shared<const TransactionRecord>(TransactionRecord{.type = TViewType::None});
    return none;
}

// The owners table leads from a target id to the record number and type of its transaction; the
// loop then finds which part carries the id. It runs up to and including the number of lines
// because index 0 is the transaction itself.
TargType FindTarget(ULONG targetId)
{
    const auto& owners = The<TransactionStore>().targetOwners;
    const auto owner = owners.find(targetId);
    if (const auto record =
            owner == owners.end() ? nullptr : FindTransaction(owner->second.first, owner->second.second))
    {
        for (std::size_t index = 0; index <= record->lines.size(); ++index)
            if (TargType target(record, index); target.GetTargetId() == targetId)
                return target;
    }
    return {NoTransaction(), 0};
}

TargType ReadTarget(TargetLookup lookup, ULONG number, TViewType type)
{
    Record("TargType::TargType", lookup, number, type);
    if (lookup == TargetLookup::ByTargetId)
        return FindTarget(number);
    const auto record = FindTransaction(number, type);
    return {record ? record : NoTransaction(), 0};
}

// A name of another kind becomes a default CName, so for a customer GetCustomerName gives the name
// and GetVendorName a blank one.
CName OfType(const CName& name, NameType type)
{
    return name.GetType() == type ? name : CName();
}

} // namespace

// Delegates to a target built by ReadTarget; the feature and fail-safe arguments have no effect.
TargType::TargType(TargetLookup lookup, ULONG number, FeatureType, ReadFailSafeType, TViewType type)
    : TargType(ReadTarget(lookup, number, type))
{
}

// Null for the transaction itself, which is what the getters below test. The index is one higher
// than the position in lines, so index 1 is lines[0].
const TransactionLine* TargType::Line() const
{
    return m_index ? &m_record->lines[m_index - 1] : nullptr;
}

ULONG TargType::GetRecNum() const
{
    return m_record->recNum;
}

TViewType TargType::GetViewType() const
{
    return m_record->type;
}

const char* TargType::GetDocument() const
{
    return m_record->number.c_str();
}

DateType32 TargType::GetDate() const
{
    return m_record->date;
}

DateType32 TargType::GetDueDate() const
{
    return m_record->dueDate;
}

// Concerns the whole transaction, even when this target is one of its lines.
BalType TargType::GetOpenBalance() const
{
    return m_record->OpenBalance();
}

bool TargType::GetPending() const
{
    return m_record->pending;
}

bool TargType::GetPaid() const
{
    return m_record->paid;
}

bool TargType::GetIsInactive() const
{
    return m_record->inactive;
}

bool TargType::GetReceived() const
{
    return m_record->received;
}

bool TargType::GetManuallyClosed() const
{
    return m_record->manuallyClosed;
}

bool TargType::GetInvoiced() const
{
    return m_record->invoiced;
}

ClearedState TargType::GetCleared() const
{
    return m_record->cleared;
}

int TargType::GetOrbixState() const
{
    return m_record->toBeEmailed ? kOrbixQueuedForSending : 0;
}

ULONG TargType::GetMasterTimestamp() const
{
    return m_record->created;
}

ULONG TargType::GetModTime() const
{
    return m_record->modified;
}

ULONG TargType::GetTargetId() const
{
    return Line() ? Line()->id : m_record->targetId;
}

// The index already equals the position of the following line. With two lines, index 0 gives the
// first line's id, index 1 the second's, and index 2 gives 0 for the end.
ULONG TargType::GetNextTargetId() const
{
    return m_index < m_record->lines.size() ? m_record->lines[m_index].id : 0;
}

BalType TargType::GetAmount() const
{
    return Line() ? Line()->amount : m_record->amount;
}

BalType TargType::GetQuantity() const
{
    return Line() ? Line()->quantity : m_record->quantity;
}

// A transaction has no price of its own, so without a line this is zero.
BalType TargType::GetUnitPrice() const
{
    return Line() ? Line()->rate : BalType();
}

CUnit TargType::GetUom() const
{
    return CUnit(Line() ? Line()->unit : 0);
}

CCurrency TargType::GetCurrency() const
{
    return CCurrency(m_record->currency);
}

double TargType::GetExchangeRate() const
{
    return m_record->exchangeRate;
}

// Looks the transaction up again by number and type instead of reusing the record held here, and
// gives null if it is no longer found. The result has index 0, so it is the transaction even when
// called on a line.
std::unique_ptr<TargType> TargType::GetMasterPtr() const
{
    const StoredTransaction now = FindTransaction(m_record->recNum, m_record->type);
    return now ? std::make_unique<TargType>(now, 0) : nullptr;
}

Util::TString TargType::GetStrMemo() const
{
    return Line() ? Line()->memo : m_record->memo;
}

CAccnt TargType::GetAccount() const
{
    return CAccnt(Line() ? Line()->account : m_record->account);
}

CItem TargType::GetItem() const
{
    return CItem(Line() ? Line()->item : 0);
}

CCPayItem TargType::GetPayItem() const
{
    return CCPayItem(Line() ? Line()->payItem : 0);
}

CName TargType::GetName() const
{
    return CName(Line() ? Line()->name : m_record->name);
}

// The result is Customer plus the numeric value of the name's type, so changing the order of
// either enumeration changes the answer. None has no place in that sequence and is handled first.
LineItemNameType TargType::GetLineItemNameType() const
{
    const NameType type = GetName().GetType();
    if (type == NameType::None)
        return LineItemNameType::None;
    return static_cast<LineItemNameType>(static_cast<int>(LineItemNameType::Customer) + static_cast<int>(type));
}

CName TargType::GetCustomerName() const
{
    return OfType(GetName(), NameType::Customer);
}

CName TargType::GetVendorName() const
{
    return OfType(GetName(), NameType::Vendor);
}

CName TargType::GetEmployeeName() const
{
    return OfType(GetName(), NameType::Employee);
}

CName TargType::GetOtherName() const
{
    return OfType(GetName(), NameType::Other);
}

BalType OpenTargetBalance(const TargType* target, int)
{
    return target->GetOpenBalance();
}

// Purchase orders count with the opposite sign: one with 40 open gives -40, while other types give
// the balance unchanged. The target must not be null.
BalType OpenTargetBalanceWithPOs(const TargType* target, int)
{
    return target->GetViewType() == TViewType::PurchaseOrder ? BalNegate(target->GetOpenBalance())
                                                             : target->GetOpenBalance();
}
