#include "platform/host/ListsLib/CAccnt.h"

#include "standin/control/Lists.h"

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
