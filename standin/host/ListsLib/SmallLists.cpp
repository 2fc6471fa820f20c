// The classes of the lists whose records have only a few fields of their own.

#include "platform/host/ListsLib/CCPayItem.h"
#include "platform/host/ListsLib/CItem.h"
#include "platform/host/ListsLib/CToDo.h"
#include "platform/host/ListsLib/CVendorType.h"
#include "standin/control/Calls.h"
#include "standin/control/Inventory.h"
#include "standin/control/Lists.h"
#include "standin/control/Locks.h"

#include <cstring>

using namespace standin;

ItemTypeType CItem::GetType() const
{
    return static_cast<ItemTypeType>(RecordOf<ItemRecord>(*this).type);
}

bool CItem::IsInventoryOrAssembly() const
{
    const ItemType type = RecordOf<ItemRecord>(*this).type;
    return type == ItemType::Inventory || type == ItemType::Assembly;
}

const char* CItem::GetLongDesc() const
{
    return RecordOf<ItemRecord>(*this).description.c_str();
}

const char* CItem::GetBarcode() const
{
    return RecordOf<ItemRecord>(*this).barcode.c_str();
}

CUnit CItem::GetUnitSet() const
{
    return CUnit(RecordOf<ItemRecord>(*this).unit);
}

BalType CItem::GetQtyOnHand() const
{
    return StockOnHand(GetRecNum());
}

bool CItem::AcquireUseLock(LockReturnInfoType* answer)
{
    if (Fails("CItem::AcquireUseLock", GetRecNum()))
    {
        if (answer)
            answer->status = 0;
        return false;
    }
    return AcquireLock(ItemUseLock(GetRecNum()), answer);
}

void CItem::ReleaseUseLock()
{
    ReleaseLock(ItemUseLock(GetRecNum()));
}

HRESULT CVendorType::SetName(const char* name, const CBFunctor0&)
{
    VendorTypeRecord* draft = DraftOf<VendorTypeRecord>(*this);
    if (Fails("CVendorType::SetName", GetRecNum(), name) || !draft || !name || !*name ||
        std::strlen(name) >= kNameBufferSize)
        return E_FAIL;
    draft->name = name;
    return S_OK;
}

CName CCPayItem::GetTaxAuthority() const
{
    return CName(RecordOf<PayItemRecord>(*this).taxAuthority);
}

int CTerms::GetNetDays() const
{
    return RecordOf<TermsRecord>(*this).netDays;
}

CurrencyFormat CCurrency::GetFormat() const
{
    CurrencyFormat format;
    RecordOf<CurrencyRecord>(*this).symbol.copy(format.symbol, sizeof format.symbol - 1);
    return format;
}

const char* CCurrency::GetCode() const
{
    return RecordOf<CurrencyRecord>(*this).code.c_str();
}

DateType32 CToDo::GetDate() const
{
    return RecordOf<ToDoRecord>(*this).date;
}

bool CToDo::GetIsDone() const
{
    return RecordOf<ToDoRecord>(*this).done;
}

int CToDo::GetToDoType() const
{
    return RecordOf<ToDoRecord>(*this).type;
}

int CToDo::GetPriority() const
{
    return RecordOf<ToDoRecord>(*this).priority;
}

const char* CToDo::GetTime() const
{
    return RecordOf<ToDoRecord>(*this).time.c_str();
}

const char* CToDo::GetContact() const
{
    return RecordOf<ToDoRecord>(*this).contact.c_str();
}
