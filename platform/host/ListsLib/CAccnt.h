#pragma once

#include "platform/host/EditListLib/Element.h"
#include "platform/host/ToolsLib/Date.h"
#include "platform/host/UtilitiesLib/Money.h"

namespace MorvEnumerations {

enum class AccntTypeType : short
{
    None = -1,
    Bank = 0,
    AccountsReceivable = 1,
    OtherCurrentAsset = 2,
    FixedAsset = 3,
    OtherAsset = 4,
    AccountsPayable = 5,
    CreditCard = 6,
    OtherCurrentLiability = 7,
    LongTermLiability = 8,
    Equity = 9,
    Income = 10,
    CostOfGoodsSold = 11,
    Expense = 12,
    OtherIncome = 13,
    OtherExpense = 14,
    NonPosting = 15,
    // Families of the types above, for DoAccntTypesMatch.
    AnyAsset = 18,
    AnyLiability = 21,
};

} // namespace MorvEnumerations

using MorvEnumerations::AccntTypeType;

class CAccnt : public CEdListElement<CAccnt, EdListTypeType::Accounts>
{
public:
    using CEdListElement::CEdListElement;

    AccntTypeType GetType() const;
    const char* GetNumber() const;

    // What a new account is given. The bank number holds kBankNumberWidth characters; the balance, as of the balance
    // date, is what it opens with, and storing the record posts it.
    static constexpr std::size_t kBankNumberWidth = 25;
    bool SetName(const char* name);
    bool SetType(AccntTypeType type);
    bool SetBankNo(const char* number);
    bool SetBal(const BalType& balance);
    bool SetBalDate(const DateType32& date);
    const char* GetBankNo() const;
    // The bank's routing number, of at most kRoutingNumberWidth characters.
    static constexpr std::size_t kRoutingNumberWidth = 9;
    const char* GetRoutingNumber() const;
    // The name after those of its parents, without account numbers.
    const char* GetQualifiedNameNoANum() const;
    // Online banking: whether the account has it (the argument is the host's), and the numbers it goes by there, of
    // at most kOnlineNumberWidth and kRoutingNumberWidth characters.
    static constexpr std::size_t kOnlineNumberWidth = 32;
    bool GetOnlineEnabled(int options) const;
    const char* GetOnlineAccntNum() const;
    const char* GetOnlineRoutingNum() const;
    // With the balances of its sub-accounts. A debit is above zero.
    BalType GetTotalEndingBal() const;
};

// Whether the type is `wanted`, or of the family that `wanted` names.
bool DoAccntTypesMatch(AccntTypeType type, AccntTypeType wanted);
// -1 for the types whose balance is usually a credit, else 1.
short GetATypeSign(AccntTypeType type);
