// The classes of the lists whose records have only a few fields of their own.

#include "platform/host/ListsLib/CCPayItem.h"
#include "platform/host/ListsLib/CItem.h"
#include "platform/host/ListsLib/CToDo.h"
#include "standin/control/Lists.h"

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
