#include "platform/host/ListsLib/CAccnt.h"

#include "standin/control/Calls.h"
#include "standin/control/Lists.h"

#include <cstring>

using standin::AccountRecord;
using enum MorvEnumerations::AccntTypeType;

AccntTypeType CAccnt::GetType() const
{
    return IsValid() ? standin::RecordOf<AccountRecord>(*this).type : None;
}

const char* CAccnt::GetNumber() const
{
    return standin::RecordOf<AccountRecord>(*this).number.c_str();
}

namespace {

template <class Field>
bool Change(CAccnt& account, std::string_view setter, Field AccountRecord::*member, Field value)
{
    AccountRecord* draft = standin::DraftOf<AccountRecord>(account);
    if (standin::Fails(setter, account.GetRecNum()) || !draft)
        return false;
    draft->*member = std::move(value);
    return true;
}

} // namespace

bool CAccnt::SetName(const char* name)
{
    return name && *name && std::strlen(name) < kNameBufferSize &&
           Change(*this, "CAccnt::SetName", &AccountRecord::name, std::string(name));
}

bool CAccnt::SetType(AccntTypeType type)
{
    return Change(*this, "CAccnt::SetType", &AccountRecord::type, type);
}

bool CAccnt::SetBankNo(const char* number)
{
    return number && std::strlen(number) <= kBankNumberWidth &&
           Change(*this, "CAccnt::SetBankNo", &AccountRecord::bankNumber, std::string(number));
}

bool CAccnt::SetBal(const BalType& balance)
{
    return Change(*this, "CAccnt::SetBal", &AccountRecord::openingBalance, std::optional(balance));
}

bool CAccnt::SetBalDate(const DateType32& date)
{
    return Change(*this, "CAccnt::SetBalDate", &AccountRecord::balanceDate, date);
}

const char* CAccnt::GetBankNo() const
{
    return standin::RecordOf<AccountRecord>(*this).bankNumber.c_str();
}

const char* CAccnt::GetRoutingNumber() const
{
    return standin::RecordOf<AccountRecord>(*this).routingNumber.c_str();
}

const char* CAccnt::GetQualifiedNameNoANum() const
{
    return GetQualifiedName();
}

bool CAccnt::GetOnlineEnabled(int) const
{
    return standin::RecordOf<AccountRecord>(*this).onlineEnabled;
}

const char* CAccnt::GetOnlineAccntNum() const
{
    return standin::RecordOf<AccountRecord>(*this).onlineNumber.c_str();
}

const char* CAccnt::GetOnlineRoutingNum() const
{
    return standin::RecordOf<AccountRecord>(*this).onlineRoutingNumber.c_str();
}

BalType CAccnt::GetTotalEndingBal() const
{
    BalType total = standin::RecordOf<AccountRecord>(*this).balance;
    if (IsValid())
        for (const int subAccount : standin::ListStore::Of(kList).InOrder(GetRecNum()))
            total = BalAdd(total, standin::InList<AccountRecord>(subAccount).balance);
    return total;
}

bool DoAccntTypesMatch(AccntTypeType type, AccntTypeType wanted)
{
    if (wanted == AnyAsset)
        return type >= Bank && type <= OtherAsset;
    if (wanted == AnyLiability)
        return type >= AccountsPayable && type <= LongTermLiability;
    return type == wanted;
}

short GetATypeSign(AccntTypeType type)
{
    return DoAccntTypesMatch(type, AnyLiability) || type == Equity || type == Income || type == OtherIncome ? -1 : 1;
}
