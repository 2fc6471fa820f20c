// What an item costs and sells for, and the accounts its purchases post to.

#include "platform/host/ListsLib/CItem.h"
#include "platform/host/ListsLib/MarkupHelper.h"
#include "standin/control/Calls.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"

using namespace standin;

namespace {

template <class Field>
bool Change(CItem& item, std::string_view setter, Field ItemRecord::*member, Field value)
{
    ItemRecord* draft = DraftOf<ItemRecord>(item);
    if (Fails(setter, item.GetRecNum()) || !draft)
        return false;
    draft->*member = std::move(value);
    return true;
}

} // namespace

namespace standin {

std::string UnitCostLock(int item)
{
    return "unit cost of item " + std::to_string(item);
}

} // namespace standin

const char* CItem::GetTypeText() const
{
    static constexpr const char* kTexts[] = {
        "Service", "Inventory Part", "Inventory Assembly", "Non-inventory Part", "Other Charge", "Sales Tax Item"};
    return IsValid() ? kTexts[static_cast<int>(RecordOf<ItemRecord>(*this).type)] : "";
}

BalType CItem::GetSalesPrice() const
{
    return RecordOf<ItemRecord>(*this).salesPrice;
}

BalType CItem::GetUnitCost() const
{
    return RecordOf<ItemRecord>(*this).cost;
}

BalType CItem::GetMarkup() const
{
    return RecordOf<ItemRecord>(*this).markup;
}

bool CItem::GetShowItemMarkupFields() const
{
    return RecordOf<ItemRecord>(*this).showMarkup;
}

bool CItem::IsCostOverridden() const
{
    return RecordOf<ItemRecord>(*this).costOverridden;
}

bool CItem::GetIsPassedThru() const
{
    return RecordOf<ItemRecord>(*this).passedThrough;
}

CAccnt CItem::GetCogsAccnt() const
{
    return CAccnt(RecordOf<ItemRecord>(*this).costAccount);
}

CAccnt CItem::GetPostAccnt() const
{
    return CAccnt(RecordOf<ItemRecord>(*this).postAccount);
}

bool CItem::AcquireWriteLockForUnitCostChange(LockReturnInfoType* answer)
{
    return !Fails("CItem::AcquireWriteLockForUnitCostChange", GetRecNum()) && IsValid() &&
           AcquireLock(UnitCostLock(GetRecNum()), answer);
}

void CItem::ReleaseWriteLockForUnitCostChange()
{
    Note("CItem::ReleaseWriteLockForUnitCostChange", GetRecNum());
    ReleaseLock(UnitCostLock(GetRecNum()));
}

bool CItem::SetCogsAccnt(const CAccnt& account, const CBFunctor0&)
{
    return Change(*this, "CItem::SetCogsAccnt", &ItemRecord::costAccount, account.GetRecNum());
}

bool CItem::SetPostAccnt(const CAccnt& account, const CBFunctor0&)
{
    return Change(*this, "CItem::SetPostAccnt", &ItemRecord::postAccount, account.GetRecNum());
}

bool CItem::SetSalesPrice(const BalType& price, const CBFunctor0&)
{
    return Change(*this, "CItem::SetSalesPrice", &ItemRecord::salesPrice, price);
}

bool CItem::SetMarkup(const BalType& markup, const CBFunctor0&)
{
    return Change(*this, "CItem::SetMarkup", &ItemRecord::markup, markup);
}

BalType MarkupHelper::MarkupCalc(const BalType& cost, const BalType& markup, const BalType& price)
{
    if (cost.value.IsZero())
        return markup;
    const double ratio = (Bal2Double(price) - Bal2Double(cost)) / Bal2Double(cost);
    return BalRound(Double2Bal(ratio * 100), 0, 2);
}
